// The least a C++ program does: start, print one line, end. Whole-process start-up figures are given as
// ratios to this program, measured in the same run.
#include <iostream>

int main() {
    std::cout << "baseline\n";
    return 0;
}
