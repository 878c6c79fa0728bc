#include <cstdio>

int main(int, char**) {
    std::puts("hundred-days: the game is being built. Commands will follow.");
    return 0;
}
