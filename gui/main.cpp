// mt940zk: the desktop program.

#include <QApplication>

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  aplikacja.setApplicationName("Mt940 oraz XML do systemu ZENKORA PRO");
  return 0;
}
