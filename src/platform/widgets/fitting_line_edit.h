#pragma once
// A box that always shows its whole text: when the text needs more room
// than the box has, the letters are made smaller until it fits, and they
// grow back to the size asked for when it is short again. For read-only
// boxes whose value must never be cut, such as totals, where a missing
// first digit would read as another amount.
#include <QLineEdit>
#include <optional>

namespace platform {

class FittingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FittingLineEdit(const QString& text = QString(), QWidget* parent = nullptr);

    // The size the letters are given when the text fits (the font last set
    // from outside).
    double askedPointSize() const { return asked_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    double asked_ = 0;
    std::optional<QFont> fitted_;
    bool fitting_ = false;
};

} // namespace platform
