#pragma once
// The favourite-site tiles: twelve pictures with a web address under each,
// kept in TFavoritos of the current category. A click on a tile opens it
// for editing (a stored tile its record, an empty one a new record); a
// double-click or its go icon opens the site in the web window. The table
// itself is edited in the lookup-table editor.
//
//   FrmIconWeb.cpp           load, activation, closing, opening sites, the table editor
//   FrmIconWeb_controles.cpp the tiles, the buttons and the lower panel
//   FrmIconWeb_mosaicos.cpp  selecting, saving, removing and cancelling a tile
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/picturebox.h"

#include <QPointer>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmIconWebForm : public platform::Form {
    Q_OBJECT
public:
    FrmIconWebForm();

    static constexpr int kMosaicos = 12;

    void CargarFavoritos();
    // Tile n (1 to 12) clicked: on its picture or on its address box.
    void ImgWeb_Click(int n);
    void ImgWeb_DblClick(int n);
    void ImgIra_Click(int n);
    void CmdSelecc_Click();
    void CmdFijar_Click();
    void CmdQuitar_Click();
    void CmdCancel_Click();
    void CmdSalir_Click();
    void CmdCnx_Click();
    void CmdFavoritos_Click();

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void crearMosaico(QWidget* w, int n);
    void crearBotones(QWidget* w);
    void crearPanelInferior(QWidget* w);
    // The tile whose number TxtIndice shows (0 when it shows none).
    int seleccionado() const;
    void EditarFavorito(int n);
    // Finds the first favourite with that address; false when none has it.
    bool buscarDireccion(const QString& direccion);
    void TxtImgPath_Change();
    void TxtURL_Change(int n);
    void vaciarMosaico(int n);
    void cancelarPendiente();
    // The web window on the site, without blocking: it is a window to work
    // beside, and one that held the others would keep the main window from
    // closing the program.
    void abrirSitio(const QString& direccion);
    // Back at rest: every tile enabled, no editing button.
    void terminarEdicion();
    // The window as at rest, filled afresh from the table.
    void Reiniciar();
    // Whether a tile is selected for editing (the others disabled).
    bool editandoMosaico() const;

    std::array<QPointer<platform::PictureBox>, kMosaicos + 1> ImgWeb;
    std::array<QPointer<QLineEdit>, kMosaicos + 1> TxtURL;
    std::array<QPointer<QLabel>, kMosaicos + 1> ImgIra;
    QPointer<QLineEdit> TxtIndice;
    QPointer<QLineEdit> TxtImgPath;
    QPointer<QPushButton> CmdSelecc;
    QPointer<QPushButton> CmdQuitar;
    QPointer<QPushButton> CmdFijar;
    QPointer<QPushButton> CmdCancel;
    QPointer<QPushButton> CmdSalir;
    QPointer<QPushButton> CmdFavoritos;
    QPointer<QLabel> ImgTFavoritos;
    QPointer<QComboBox> CmbFavoritos;
    QPointer<QPushButton> CmdCnx;
};

TALVEN_DEFAULT_FORM(FrmIconWeb, FrmIconWebForm)
