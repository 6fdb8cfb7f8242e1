#include <cstdio>

// The main window is not built yet: the program only reports that the
// libraries were built.
int main()
{
    std::printf("quil: the libraries are built; the main window is not part of this build yet.\n");
    return 0;
}
