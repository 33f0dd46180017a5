/* SPDX-License-Identifier: MIT */
/* bench/game_cost.sh prices pile_trick against this: one game written as
 * a plain C program in one file, with the same draws, the same number of
 * calls to printf and the same reads, but none of the care (a drawing of
 * blanks, no check of the output). */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Plays one whole game: 1 to 27 are shuffled over three piles, and three answers cut the
   candidates from 27 to 9, 3 and 1. After each of the first two, main regroups grid so that the
   candidates fill its top rows. That order would give the number away, so later screens show a
   shuffled copy. */
static int grid[4][10];

static int draw(int n) { return rand() % n + 1; }

static void swap_cells(int (*g)[10], int pa, int ra, int pb, int rb)
{
    int held = g[pa][ra];
    g[pa][ra] = g[pb][rb];
    g[pb][rb] = held;
}

static void print_screen(int (*g)[10], const char *question)
{
    int p, r;
    printf("P1\tP2\tP3\n-------------------------------------------\n");
    for (r = 1; r <= 9; ++r) {
        for (p = 1; p <= 3; ++p)
            printf("%2d\t", g[p][r]);
        printf("\n");
    }
    printf("%s", question);
    printf("If it's in pile 1 type 1 and press ENTER\n");
    printf("If it's in pile 2 type 2 and press ENTER\n");
    printf("If it's in pile 3 type 3 and press ENTER\n\n");
}

static int read_pile(int *choice)
{
    int got;
    /* A number outside 1 to 3 is dropped and the next one read; text that is no number gives 0,
       the end of input EOF, and both end the loop. */
    while ((got = scanf("%d)", choice)) == 1 && (*choice < 1 || *choice > 3))
        ;
    return got;
}

int main(void)
{
    static const int others[4][2] = {{0, 0}, {2, 3}, {1, 3}, {2, 1}};
    /* The closing drawing's lines, as wide as pile_trick's, of blanks. */
    static const int widths[15] = {40, 44, 46, 48, 49, 50, 51, 52, 54, 53, 45, 47, 48, 49, 49};
    static const char drawing[] = "                                                       ";
    int source[4][10], shown[4][10];
    int p, r, i, k, choice = 0, spare, round;

    srand((unsigned)time(NULL));
    for (p = 1, k = 1; p <= 3; ++p)
        for (r = 1; r <= 9; ++r)
            grid[p][r] = k++;
    for (i = 1; i < 2001; ++i) {
        int a = draw(9), b = draw(9), c = draw(3), d = draw(3);
        if (a != b && c != d)
            swap_cells(grid, c, a, d, b);
    }
    print_screen(grid, "\nChoose a number from a pile. And tell me in which pile it is:\n");
    fflush(stdout);
    if (read_pile(&choice) != 1)
        return -1;
    for (round = 0; round < 2; ++round) {
        /* The chosen pile fills rows 1 to 3, the other two the rows below: an answer of 2 gives
           {2, 1, 3}. */
        int from[3] = {choice, others[choice][0], others[choice][1]};
        for (p = 1; p <= 3; ++p)
            for (r = 1; r <= 9; ++r)
                source[p][r] = grid[p][r];
        for (r = 1, k = 0; r <= 9; ++r) {
            if ((r - 1) % 3 == 0)
                k = 0;
            /* k runs on across the piles, so three source rows land side by side in one row; in
               the second round this leaves the last three candidates in row 1, one to a pile. */
            for (p = 1; p <= 3; ++p)
                grid[p][r] = source[from[(r - 1) / 3]][++k];
        }
        for (i = 1; i < 10; ++i) {
            int a = draw(3), b = draw(3);
            /* Only whole piles trade places: a candidate that changed its row would be missed by
               the final lookup in row 1. */
            if (a != b)
                for (r = 1; r <= 9; ++r)
                    swap_cells(grid, a, r, b, r);
        }
        srand((unsigned)time(NULL));
        for (p = 1; p <= 3; ++p)
            for (r = 1; r <= 9; ++r)
                shown[p][r] = grid[p][r];
        for (p = 1; p <= 3; ++p)
            for (i = 1; i < 100; ++i) {
                /* Only the copy is shuffled, and within one pile, so the answer still fits grid. */
                int a = draw(9), b = draw(9);
                if (a != b)
                    swap_cells(shown, p, a, p, b);
            }
        printf("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
        print_screen(shown, "\n Tell me again in which pile it is:\n");
        fflush(stdout);
        if (read_pile(&choice) != 1)
            return -1;
    }
    printf("\n\n\n\n\n\n Your number is :\n");
    for (i = 0; i < 15; ++i)
        if (i == 3)
            printf("%39d          \n", grid[choice][1]);
        else
            printf("%.*s\n", widths[i], drawing);
    fflush(stdout);
    return scanf("%d", &spare);
}
