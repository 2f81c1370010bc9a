#pragma once
// The editors of the two name tables of a category: localities
// (TLocalidades) and countries (TPaises). One window class serves both; the
// user browses, sorts, searches, renames and deletes the names, and a row
// marked as not modifiable is locked. The contacts form opens them from its
// edit frames, not modal.
#include "platform/forms/form.h"

#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DataControl;
class DBGrid;
class PictureBox;
class ProgressBar;
}

class FrmLugaresForm : public platform::Form {
    Q_OBJECT
public:
    enum Tabla { Localidades, Paises };
    explicit FrmLugaresForm(Tabla tabla);

    // Handlers, public so the editor can be driven as a user does.
    void CmdBorrar_Click();
    void DBGrid0_HeadClick(int columna);
    void DBGrid0_KeyDown(int keyCode, int shift);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void Datos_Reposition();
    QString campo(const char* sufijo) const;
    QString consultaOrdenada() const;

    const Tabla tabla_;
    QString nombreTabla_;

    QPointer<QLabel> LblAplica;
    QPointer<platform::DataControl> datos_; // DtLocalidades or DtPaises
    QPointer<platform::DBGrid> DBGrid0;
    QPointer<QLineEdit> TxtNombre;
    QPointer<platform::PictureBox> Image1;
    QPointer<QPushButton> CmdBorrar;
    QPointer<QLabel> LblInforeg;
    QPointer<platform::ProgressBar> PBInfoReg;
    QPointer<QPushButton> CmdSalir;
};

// The two editors, each one window of the run.
FrmLugaresForm& FrmLocalidades();
FrmLugaresForm& FrmPaises();
