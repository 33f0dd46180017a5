// SPDX-License-Identifier: MIT
#include "trick.h"

void show_reveal(const pile_grid& grid, std::int32_t choice)
{
    // Two re-deals have brought the chosen number to row 1 of whatever
    // pile held it, so the last answer names it without a search.
    const std::int32_t number = grid[choice][1];

    std::printf("\n\n\n\n\n\n Your number is :\n");
    // An elephant never forgets; this one holds the number on its flank.
    std::printf("\n        _.----._   _.------------------.\n");
    std::printf("      .'        `.--'                    `-.\n");
    std::printf("     /         /      `.                    `.\n");
    std::printf("    /    o    |         \\            %2d        \\\n", static_cast<int>(number));
    std::printf("   |          |          |                      \\\n");
    std::printf("   |          |          |                       \\\n");
    std::printf("   |    |      \\        /                         \\\n");
    std::printf("   |    | \\     `-.__.'                            \\\n");
    std::printf("   |    |  `.                                       )~\n");
    std::printf("   |    |    `-.|   | |   |_______|   | |   |_______/\n");
    std::printf("    \\   \\       |   | |   |       |   | |   |\n");
    std::printf("  _  \\   \\      |   | |   |       |   | |     \\\n");
    std::printf(" ( `-'   /      |   | |   |       |   | |      \\\n");
    std::printf("  `-----'       |   | |   |       |   | |       |\n");
    std::printf("                (___) (___)       (___) (_______)\n\n\n\n\n");
}
