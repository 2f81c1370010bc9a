#pragma once
// The main window: the frame that holds the module forms and the other
// child windows, its menu bar, the status strip with date, clock and the two
// hidden warning times, and the one timer of the program.
#include "frame/checked_seconds.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/forms/menubar.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

class QLabel;
class QWidget;

class MDITalvenForm : public platform::Form {
    Q_OBJECT
    // Set by the active module or image form; the menus address them.
    Q_PROPERTY(QObject* LK_Form READ LK_Form WRITE setLK_Form)
    Q_PROPERTY(QObject* LK_Control READ LK_Control WRITE setLK_Control)
    Q_PROPERTY(QString LK_Texto READ LK_Texto WRITE setLK_Texto)

public:
    MDITalvenForm();

    QObject* LK_Form() const { return m_lkForm; }
    void setLK_Form(QObject* form) { m_lkForm = form; }
    QObject* LK_Control() const { return m_lkControl; }
    void setLK_Control(QObject* control) { m_lkControl = control; }
    QString LK_Texto() const { return m_lkTexto; }
    void setLK_Texto(const QString& texto) { m_lkTexto = texto; }

    // The menu bar (titles MnuCabecera(1..7) and their item arrays).
    platform::MenuBar* Menus() const { return m_menus; }

    // Timer1: a single-shot timer re-armed for the next whole second of the
    // program's clock, so ticks land on second boundaries.
    bool Timer1Enabled() const { return m_timerOn; }
    void setTimer1Enabled(bool on);
    // One tick, as the timer runs it.
    void Timer1_Timer();
    // The times the last tick handed to the alarm check.
    QList<QDateTime> segundosUltimoTick() const { return m_ultimosSegundos; }

    // Pops up the image context menu at the pointer.
    void MostrarMenuImagenes();

public slots:
    void PreguntarSalida();
    void MDIForm_Resize();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void armarTimer();
    void alimentarReloj();
    void ubicarEtiquetas();

    QPointer<QObject> m_lkForm;
    QPointer<QObject> m_lkControl;
    QString m_lkTexto;

    QPointer<platform::MenuBar> m_menus;
    QPointer<QWidget> m_picture1;
    QPointer<QLabel> m_lblFecha, m_lblHora, m_lblHora5, m_lblHora1;
    QTimer m_timer;
    bool m_timerOn = false;
    // A tick later than two minutes is taken for a clock that jumped (a
    // suspended machine, a changed system time): only the current second is
    // checked, so the user is not flooded with every alarm of the gap.
    CheckedSeconds m_segundos{120};
    QList<QDateTime> m_ultimosSegundos;
    qint32 m_anchoPrevio = 11700;
    qint32 m_altoPrevio = 8550;
    bool m_descargando = false;
};

TALVEN_DEFAULT_FORM(MDITalven, MDITalvenForm)
