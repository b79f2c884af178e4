#include <cstdio>

int main() {
  std::puts("Lexomire: the trainer is not built yet.");
  return 0;
}
