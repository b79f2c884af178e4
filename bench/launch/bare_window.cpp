// The bare Qt program that the launch benchmark holds the trainer against: a
// window with a menu bar and a list of 53 icons, as the main window has.
// Usage: lexomire_bare_window ICON [continue]. Plain, it shows that window
// at once. With "continue" it shows a window with a focused button first, as
// the intro has, builds the other one hidden, and shows it on Enter.

#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QIcon icon(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());

  QMainWindow main;
  for (const char* title : {"&Exit", "&Word-List", "&Drill", "&Test", "&User", "&Scores", "&Mistakes",
                            "&Options", "&Help"}) {
    main.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
  }
  auto* list = new QListWidget;
  list->setViewMode(QListView::ListMode);
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setIconSize(QSize(11, 11));
  for (int i = 0; i < 53; ++i) list->addItem(new QListWidgetItem(icon, QStringLiteral("range %1").arg(i + 1)));
  main.setCentralWidget(list);
  main.setGeometry(0, 0, 1024, 768);

  const bool afterContinue = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("continue");
  if (!afterContinue) {
    main.show();
    return application.exec();
  }

  QWidget first;
  auto* layout = new QVBoxLayout(&first);
  auto* button = new QPushButton(QStringLiteral("Continue"));
  button->setAutoDefault(true);
  layout->addWidget(button);
  QObject::connect(button, &QPushButton::clicked, [&] {
    first.hide();
    main.show();
  });
  first.setGeometry(80, 80, 864, 608);
  first.show();
  button->setFocus();
  return application.exec();
}
