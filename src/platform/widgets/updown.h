#pragma once
// Up and down arrows that step a number shown in a buddy text box.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace platform {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // The box whose text shows Value; its text is read back before a step,
    // so a number typed there is where the next step starts.
    void setBuddy(QLineEdit* buddy);
    QLineEdit* buddy() const { return buddy_; }

    int Min() const { return min_; }
    void setMin(int v);
    int Max() const { return max_; }
    void setMax(int v);
    int Increment() const { return increment_; }
    void setIncrement(int v) { increment_ = v > 0 ? v : 1; }
    bool Wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    int Value() const;
    void setValue(int v); // clamped into Min..Max; writes the buddy

    void stepUp();
    void stepDown();

    // As narrow as a scroll bar and as tall as the buddy.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Change();
    void UpClick();
    void DownClick();

private:
    void step(int delta);
    QPointer<QLineEdit> buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0, max_ = 10, increment_ = 1, value_ = 0;
    bool wrap_ = false;
};

} // namespace platform
