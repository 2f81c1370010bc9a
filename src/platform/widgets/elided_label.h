#pragma once
// A label that shows a text too wide for it cut short with "…" at its end,
// instead of clipped (at both ends when centred). Text() stays whole.
#include <QLabel>

namespace platform {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);
    explicit ElidedLabel(QWidget* parent) : ElidedLabel(QString(), parent) {}

    // What the label shows: its text, or the text cut short to fit.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
