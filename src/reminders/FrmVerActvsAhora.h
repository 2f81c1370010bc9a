#pragma once
// The alarm window "Avisos de Actividades.": a small always-on-top window
// that announces one activity found by the per-second check, and from
// which it can be dialled, mailed, moved to another day and hour, marked
// done or pasted as a sticky note. It closes with "Volver", Esc, its close
// box, the note, or when the person, having worked in it, makes another
// window of the program active.
//
// It comes up in front of every window of the program, dialogs included,
// without taking the activation: what the person was typing elsewhere
// goes on there, and its boxes take keys only once the person clicks or
// tabs into them. While it is shown, the first Esc pressed in any window
// of the program closes it and does nothing else, and its buttons work
// over any dialog (alarm_watch.h). An activity that falls due while it is
// open is announced as soon as it closes.
//
// It never stays in the way: an activity deleted or moved meanwhile by
// another window is said gone once and the window closes storing nothing;
// a save that fails is told once, and the same changes are not tried
// again, so the window then closes without them; and when the program
// ends, it goes whatever its save gives.
//
// One class in three files: FrmVerActvsAhora.cpp (opening, the announced
// row, "Volver" and the boxes), FrmVerActvsAhora_controles.cpp (the
// controls and the layout on resize) and FrmVerActvsAhora_servicios.cpp
// (dialling, mail, the sticky note and the pointer over the boxes).
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWindow;
class AlarmWatch;

namespace db {
class DbError;
}

namespace platform {
class DataControl;
class FlexGrid;
class PictureBox;
class UpDown;
}

// What the last check found (LK_Avisar).
enum CodigoAviso : qint16 {
    AvisoAhora = 0,   // an activity starts now
    AvisoPrimero = 1, // first warning
    AvisoSegundo = 2, // second warning
    AvisoNinguno = 9, // nothing found
};

class FrmVerActvsAhoraForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(int LK_Avisar READ avisar WRITE setAvisar)

public:
    FrmVerActvsAhoraForm();

    // Written only by the per-second check: what its last find was.
    qint16 LK_Avisar = AvisoNinguno;

    // A find of the check: the activity that starts at inicio, found at the
    // second segundo with the code in LK_Avisar. The first find opens the
    // window on that activity; while the window is open it keeps it, a later
    // find of another activity waits for it to close, and the window is
    // brought forward.
    void Anunciar(const QDateTime& segundo, const QDateTime& inicio);
    // Finds waiting for the window to close, in the order found.
    int avisosEnEspera() const { return int(m_espera.size()); }

    // The activity on show: its day and start time as found (invalid when
    // the window shows none).
    QDateTime actividadMostrada() const { return m_hayFila ? m_inicio : QDateTime(); }
    // The window its own is tied over while a modal dialog is open (null
    // when none).
    QWindow* sobreDialogo() const;

    // ---- controls
    QPointer<QWidget> Picture1;
    QPointer<QLabel> LblAplica;
    QPointer<QLineEdit> LblFechaHoy;
    QPointer<platform::FlexGrid> FlxGrd0;
    QPointer<QLineEdit> TxtTelefono;
    QPointer<QLineEdit> TxtCelular;
    QPointer<QLineEdit> TxteMail;
    QPointer<QLabel> LblHora;
    QPointer<QFrame> FraMostrar;
    QPointer<platform::PictureBox> ImgTAct;
    QPointer<platform::PictureBox> ImgVinCnt;
    QPointer<QLabel> LblTipoActiv;
    QPointer<QCheckBox> ChkAvisar;
    QPointer<QLabel> LblDia;
    QPointer<QLabel> LblMostrarDs;
    QPointer<QLineEdit> TxtDias;
    QPointer<platform::UpDown> UpDwnDs;
    QPointer<QLabel> Label2;
    QPointer<QLabel> LblMostrar;
    QPointer<QComboBox> CmbHora;
    QPointer<QLabel> LblIdCnt;
    QPointer<QPushButton> CmdSalir;
    QPointer<platform::PictureBox> ImgLogo;
    QPointer<platform::DataControl> DtActividad;
    // Hidden pictures copied into the grid and ImgTAct.
    QPointer<platform::PictureBox> Image0[3];
    QPointer<platform::PictureBox> Image1;
    QPointer<platform::PictureBox> Image2;
    QPointer<platform::PictureBox> Image3;
    QPointer<platform::PictureBox> Image4;
    QPointer<platform::PictureBox> Image9[10];

    // ---- events (public for the tests, as the user triggers them)
    void CmdSalir_Click();
    void TxtDias_Change();
    void CmbHora_LostFocus();
    void Telefono_Click(QLineEdit* caja);
    void TxteMail_Click();
    void FlxGrd0_MouseUp(int button);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int avisar() const { return LK_Avisar; }
    void setAvisar(int codigo) { LK_Avisar = qint16(codigo); }

    // controls (FrmVerActvsAhora_controles.cpp)
    void crearEncabezado(QWidget* w);
    void crearDatos(QWidget* w);
    void crearMostrar(QWidget* w);
    void crearImagenes(QWidget* w);
    void conectar();

    // the announced row
    void abrirFila();
    void ArmarGrillaAviso();
    void AgregarFilaAviso();
    bool hayRegistro();
    // False when there was nothing to write.
    bool guardarFila(const QDate& nueva);
    void mostrarEnPlanificador();
    QDate fechaDestino(int dias) const;
    // What "Volver" stores: the move by the days typed, the hour and the
    // done mark. False (the person told why) when it cannot be stored.
    bool guardarAviso();
    // The hour the activity has stored shown again in the hour box, as no
    // change of the person's.
    void volverASuHora();
    // Closing other than by "Volver" (Esc, the close box, another window):
    // stored as "Volver" stores, with the activity's own hour where the
    // person gave none (always for Esc and the close box).
    bool cerrarConSuHora(bool conservarHoraValida);
    bool guardarAvisoConSuHora();
    void anunciarEnEspera();
    // Closes the window once its own save has been decided.
    void cerrar();
    // The hour and done mark left to no one: the data source never writes
    // them on its own as the window goes, only the window's save does.
    void olvidarCambios();
    // A box of the window's own: Esc and the activation are the box's
    // while it runs, and the window is worked in again after it unless it
    // is about to close.
    void mensajePropio(const std::function<void()>& mostrar, bool sigueAbierta = true);
    // The write failed with something other than the row being gone: the
    // person is told and may mend it.
    void avisarFallo(const db::DbError& error, const QDate& nueva);
    // The activity as the person knows it, in the words the planner uses
    // for a record deleted under it: its first words, its day and hour, as
    // the window found it.
    QString nombreDeActividad() const;
    // What the status bar of the module in front said as the alarm came up,
    // and saying it again once the alarm has told that its activity was
    // deleted meanwhile: whatever the module was doing to it is over (the
    // module in front may still say "Eliminando ..."). Left alone when
    // another module is in front by then, or its edit is open.
    void recordarEstadoModulo();
    void restaurarEstadoModulo();

    // What a save tries to store; the one that failed is not tried again.
    struct Intento {
        QString dias;
        QString hora;
        bool hecha = false;
        bool operator==(const Intento&) const = default;
    };
    Intento intentoActual() const;
    std::optional<Intento> m_fallido;

    struct Espera {
        QDateTime segundo;
        QDateTime inicio;
        qint16 codigo;
    };
    QList<Espera> m_espera;

    void mostrarPuntero(QLineEdit* caja, bool dentro);

    QDateTime m_segundo;     // the second of the check that found it
    QDateTime m_inicio;      // the activity's day and start time
    qint16 m_codigo = AvisoNinguno;
    bool m_hayFila = false;  // the row was found
    QDate m_fechaActividad;  // its day, as found
    qint32 m_filas = 0;      // rows added to the grid since the last fill
    qint32 m_anchoPrevio = 0; // twips at the last layout
    qint32 m_altoPrevio = 0;
    bool m_ajustando = false;
    bool m_enCorreo = false; // hidden while a mail is prepared
    // The person has clicked into the window or tabbed through it: only
    // then does another window taking over close it.
    bool m_tocada = false;
    // The window's own box is running, or has just closed and the person
    // has not pressed a key or button since: the activation moving meanwhile
    // is the box's doing, and closes nothing.
    int m_enMensaje = 0;
    bool m_trasMensaje = false;
    bool m_cerrando = false;     // its own closing, already saved
    bool m_ausenteDicha = false; // the activity's absence was told
    QPointer<platform::Form> m_modulo; // the module in front as the alarm came up
    QString m_estadoModulo;            // and what its status bar said
    AlarmWatch* m_vigia = nullptr;
};

TALVEN_DEFAULT_FORM(FrmVerActvsAhora, FrmVerActvsAhoraForm)
