#pragma once
// The picture chooser: drive, folder and file lists to find a picture, a
// large and a small preview, and the chosen path written back into the
// opener's text box TxtImgPath. It also copies the picture to the
// clipboard, saves a copy under another name and shows it enlarged.
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/widgets/filelists.h"
#include "platform/widgets/picturebox.h"

#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;


class FrmLibImgSelForm : public platform::Form {
    Q_OBJECT
    Q_PROPERTY(QObject* LK_Form MEMBER LK_Form)
    Q_PROPERTY(QObject* LK_MDIForm MEMBER LK_MDIForm)
    Q_PROPERTY(QString LK_DirFoto MEMBER LK_DirFoto)

public:
    FrmLibImgSelForm();

    QObject* LK_Form = nullptr;
    QObject* LK_MDIForm = nullptr;
    QString LK_DirFoto;

    Q_INVOKABLE void CmdPegar_Click();
    Q_INVOKABLE void CmdGuardar_Click();
    Q_INVOKABLE void CmdEMail_Click();
    void CmdCopiar_Click();
    void CmdSalir_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void AmpliarImagen();
    void Image1_MouseUp(int button);

protected:
    void createControls(QWidget* window) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void crearListas(QWidget* marco);
    void crearBotones(QWidget* w);

    QPointer<platform::DriveList> Drive1;
    QPointer<platform::DirList> Dir1;
    QPointer<platform::FileList> File1;
    QPointer<QLineEdit> TxtImgPath;
    QPointer<platform::PictureBox> Image1;
    QPointer<platform::PictureBox> Image2;
    QPointer<QToolButton> CmdPegar;
    QPointer<QToolButton> CmdCopiar;
    QPointer<QToolButton> CmdGuardar;
    QPointer<QToolButton> CmdSalir;

    // The main window's registration before the chooser took it.
    QPointer<QObject> m_formularioPrevio;
    QPointer<QObject> m_controlPrevio;
};

TALVEN_DEFAULT_FORM(FrmLibImgSel, FrmLibImgSelForm)
