#pragma once
// The backup window: copies the current category's database and the main
// database to files the user names, and copies such files back over them.
// Each database is handled after its own question; a copy or restore that
// fails stops the sequence with its message and leaves the live files as
// they were.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/bars.h"
#include "platform/widgets/picturebox.h"

#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;

namespace db {
class Recordset;
}

class FrmCopiaBaseForm : public platform::Form {
    Q_OBJECT
public:
    FrmCopiaBaseForm();

    // Walks the recordset from its first record to its last, showing the
    // count; one that cannot be read counts as empty.
    void CuentoRegistros(db::Recordset& LK_RS);

    void CmdCopiar_Click();
    void CmdRecuperar_Click();
    void CmdSalir_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    enum class Operacion { Copia, Recuperacion };

    void RealizarCopia();
    void realizar(Operacion op);
    void RealizarRecuperacion();
    // Each returns false when its file copy failed (a cancelled dialog is
    // no failure).
    bool CopiarCategoria();
    bool CopiarPrincipal();
    bool RecuperarCategoria();
    bool RecuperarPrincipal();
    QString ElegirDestino(const QString& nombre);
    QString ElegirOrigen(const QString& nombre);

    bool preguntar(const QString& texto, const QString& titulo);
    void mostrarPaso(const QString& texto);
    void contarCategoria();
    void contarPrincipal();
    // Copies origen over destino, verified; on failure shows the message of
    // the operation and returns false.
    bool copiar(const QString& origen, const QString& destino, const QStringList& tablas, Operacion op);
    void fallar(Operacion op, const QString& motivo, const QString& carpeta);
    // The end of an operation that ran through: the window says what was
    // done and leaves only Salir.
    void terminar(Operacion op, bool principalHecha);
    // After a refused step: the window no longer says it is at work, and
    // says what the operation left done.
    void interrumpir(Operacion op);
    // What an operation did, in the action and progress lines; `completa`
    // when it ran through to its end.
    void decirLoHecho(Operacion op, bool principalHecha, bool completa);
    // Another window that could still hold a database open: one that
    // refused to close, such as a memo whose save failed (the main window,
    // the start-up form and the sticky notes do not count). A restore then
    // replaces nothing. Null when there is none.
    platform::Form* otraVentanaAbierta() const;

    QPointer<QLabel> LblAplica;
    QPointer<QPushButton> CmdCopiar;
    QPointer<QPushButton> CmdRecuperar;
    QPointer<QPushButton> CmdSalir;
    QPointer<QLabel> LblAccion;
    QPointer<QLabel> LblPrgrBar;
    QPointer<platform::ProgressBar> PrgrBar;
    QPointer<platform::PictureBox> ImgIcono;
    // The category's file already copied or restored in the operation under
    // way, when the main database's step then fails.
    bool categoriaHecha_ = false;
    // The last file copy asked for was made (a cancelled dialog makes none).
    bool copiado_ = false;
};

TALVEN_DEFAULT_FORM(FrmCopiaBase, FrmCopiaBaseForm)

