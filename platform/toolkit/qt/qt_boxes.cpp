#include "platform/toolkit/qt/qt_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tk {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s).replace("\r\n", "\n"); }

QString TitleOr(const std::string& title, const char* fallback) {
  return title.empty() ? QString(fallback) : Q(title);
}

QWidget* Owner() { return QApplication::activeWindow(); }

// A box's text is often a path or a name a user typed: Qt would take "a<b>bold" for markup.
int ShowMessage(QMessageBox::Icon icon, const std::string& text, const QString& title,
                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, title, QString(), buttons, Owner());
  box.setTextFormat(Qt::PlainText);
  box.setText(Q(text));
  if (default_button != QMessageBox::NoButton) box.setDefaultButton(default_button);
  return box.exec();
}

void Message(QMessageBox::Icon icon, const std::string& text, const std::string& title,
             const char* fallback) {
  ShowMessage(icon, text, TitleOr(title, fallback), QMessageBox::Ok, QMessageBox::NoButton);
}

// A small modal box with a text line and whatever the caller adds below it.
class TextBox : public QDialog {
 public:
  TextBox(const std::string& text, const std::string& title)
      : QDialog(Owner(), Qt::Dialog | Qt::WindowTitleHint) {
    setWindowTitle(TitleOr(title, kWaitTitle));
    setModal(true);
    layout_ = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);  // as the message boxes: a path is never markup
    label_->setText(Q(text));
    label_->setAlignment(Qt::AlignCenter);
    label_->setMinimumWidth(260);
    layout_->addWidget(label_);
  }
  QVBoxLayout* layout() { return layout_; }
  QLabel* label() { return label_; }
  // Shows the box and paints it at once, without running other events.
  void ShowNow() {
    show();
    raise();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  QVBoxLayout* layout_;
  QLabel* label_;
};

class BarMeter : public Meter {
 public:
  BarMeter(QProgressBar* bar, QLabel* label) : bar_(bar), label_(label) {}
  void SetTotal(double total) override {
    bar_->setRange(0, static_cast<int>(total));
    bar_->repaint();
  }
  void Set(double position) override {
    bar_->setValue(static_cast<int>(position));
    bar_->repaint();
  }
  void SetText(const std::string& text) override {
    label_->setText(Q(text));
    label_->repaint();
  }

 private:
  QProgressBar* bar_;
  QLabel* label_;
};

}  // namespace

bool QtBoxes::YesNo(const std::string& text, const std::string& title) {
  return ShowMessage(QMessageBox::Question, text, TitleOr(title, "Please, select"),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void QtBoxes::Alert(const std::string& text, const std::string& title) {
  Message(QMessageBox::Warning, text, title, "Alert");
}

void QtBoxes::Info(const std::string& text, const std::string& title) {
  Message(QMessageBox::Information, text, title, "Information");
}

void QtBoxes::NMsg(const std::string& text, const std::string& title) {
  Message(QMessageBox::Warning, text, title, "Attention");
}

void QtBoxes::Wait(const std::string& text, const std::string& title, double seconds) {
  TextBox box(text, title);
  QTimer::singleShot(static_cast<int>(std::max(0.0, seconds) * 1000), &box, &QDialog::accept);
  box.exec();
}

void QtBoxes::Run(const std::string& text, const std::string& title,
                  const std::function<void()>& work) {
  TextBox box(text, title);
  box.ShowNow();
  if (work) work();
  box.close();
}

void QtBoxes::MeterBox(const std::string& text, const std::string& title,
                       const std::function<void(Meter&)>& work) {
  TextBox box(text, title);
  auto* bar = new QProgressBar(&box);
  bar->setTextVisible(true);
  box.layout()->addWidget(bar);
  auto* cancel = new QPushButton("&Cancel", &box);
  QObject::connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
  box.layout()->addWidget(cancel, 0, Qt::AlignHCenter);
  box.ShowNow();
  BarMeter meter(bar, box.label());
  if (work) work(meter);
  box.close();
}

void QtBoxes::Beep() { QApplication::beep(); }

void QtBoxes::Refresh() { QCoreApplication::processEvents(); }

Boxes* InstallQtBoxes() {
  static QtBoxes boxes;
  return SetBoxes(&boxes);
}

}  // namespace tk
