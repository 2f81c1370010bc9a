#pragma once
// Status bar with numbered panels, a progress bar with Min/Max/Value, and a
// cool bar that only holds other controls.
#include <QFrame>
#include <QProgressBar>
#include <QStatusBar>
#include <vector>

class QLabel;

namespace platform {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);
    // Appends a panel; width in twips (0: as wide as its text). An autosized
    // panel takes the room the others leave. Returns its number (1-based).
    int AddPanel(const QString& text = QString(), int widthTwips = 0, bool autoSize = false);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    QString PanelText(int index) const;
    void setPanelText(int index, const QString& text);
    int PanelWidth(int index) const; // twips
    void setPanelWidth(int index, int twips);
    QLabel* panelLabel(int index) const;

private:
    QLabel* panel(int index) const;
    std::vector<QLabel*> panels_;
};

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    int Min() const { return minimum(); }
    void setMin(int v) { setMinimum(v); }
    int Max() const { return maximum(); }
    void setMax(int v) { setMaximum(v); }
    int Value() const { return value(); }
    // A value outside Min..Max raises WidgetError 380 instead of being
    // ignored silently.
    void setValue(int v);
};

// A plain container for toolbars and boxes.
class CoolBar : public QFrame {
    Q_OBJECT
public:
    explicit CoolBar(QWidget* parent = nullptr);
};

} // namespace platform
