/*
 * Two sample forms for the tests: a record form that appends each lifecycle event and button click
 * to its log, and an MDI frame whose indexed menu bar appends each click to clicks. Each form
 * builds its widgets in createControls and gives them object names, so tests can find them with
 * findChild. On the record form, the public flags unloadOnDeactivate, askOnDeactivate and
 * refuseUnload change what its Deactivate and QueryUnload handlers do, so a test sets them before
 * the event it wants to provoke. Each class is then passed to TALVEN_DEFAULT_FORM together with a
 * form name.
 */
#pragma once
// Small forms built on the forms layer, standing in for the program's own.
#include "platform/forms/controls.h"
#include "platform/forms/default_instance.h"
#include "platform/forms/form.h"
#include "platform/forms/menubar.h"
#include "platform/services/messagebox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

// A record form: text boxes, OK/Cancel, a control array of frames, a log of
// what happened to it.
class SampleForm : public platform::Form {
    Q_OBJECT
public:
    // The default argument lets a test create the form with no arguments; a second instance can be
    // given another name.
    explicit SampleForm(const QString& name = QStringLiteral("FrmMuestra")) : Form(name) { setDesignSize(6000, 4200); }

    QString LK_Contacto;
    // Incremented on every Form_Load, so a form that is loaded, unloaded and loaded again reads 2.
    int LK_Veces = 0;
    // Entries are appended in the order the events happen, for example "Load", "Activate", then
    // "QueryUnload " followed by the mode number the framework passed.
    QStringList log;
    // When set, Form_Deactivate unloads the form from inside its own handler.
    bool unloadOnDeactivate = false;
    // When set, Form_Deactivate opens a message box first, so a test can check that a dialog
    // raised during deactivation is handled.
    bool askOnDeactivate = false;
    // When set, Form_QueryUnload sets cancel to 1, so the unload is refused and the form stays
    // loaded.
    bool refuseUnload = false;

    // Q_INVOKABLE makes the method callable by name through Qt's meta-object system; a call shows
    // up in log as "Agregar".
    Q_INVOKABLE void Agregar() { log << QStringLiteral("Agregar"); }
    // A value-returning invokable, so a call by name can be checked against its result: Sumar(2,
    // 3) gives 5.
    Q_INVOKABLE int Sumar(int a, int b) { return a + b; }

public slots:
    // As a slot it can be connected or invoked by signature; the text passed in is appended after
    // "Cambiar ".
    void Cambiar(const QString& what) { log << QStringLiteral("Cambiar ") + what; }

protected:
    void createControls(QWidget* w) override
    {
        // Giving w as the parent installs the layout on w, and every widget added to it becomes a
        // child of w.
        auto* layout = new QVBoxLayout(w);
        auto* title = new QLabel(QStringLiteral("Ficha de muestra"), w);
        title->setObjectName(QStringLiteral("LblTitulo"));
        title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt"));
        layout->addWidget(title);
        auto* nombre = new QLineEdit(w);
        nombre->setObjectName(QStringLiteral("TxtNombre"));
        layout->addWidget(nombre);
        auto* notas = new QTextEdit(w);
        notas->setObjectName(QStringLiteral("TxtNotas"));
        layout->addWidget(notas);
        for (int i = 0; i < 3; ++i) {
            auto* frame = new QGroupBox(QStringLiteral("Datos %1").arg(i), w);
            // Each name comes from platform::elementName with index 0, 1 and 2, the same helper
            // the menu bar handler uses, so the three frames form one indexed group.
            frame->setObjectName(platform::elementName(QStringLiteral("FrameDatos"), i));
            layout->addWidget(frame);
        }
        auto* ok = new QPushButton(QStringLiteral("Aceptar"), w);
        ok->setObjectName(QStringLiteral("CmdOK"));
        auto* cancel = new QPushButton(QStringLiteral("Cancelar"), w);
        cancel->setObjectName(QStringLiteral("CmdCancel"));
        auto* salir = new QPushButton(QStringLiteral("Volver"), w);
        salir->setObjectName(QStringLiteral("CmdSalir"));
        layout->addWidget(ok);
        layout->addWidget(cancel);
        layout->addWidget(salir);
        // Passing this as the context object means Qt drops the connection when the form object is
        // destroyed, so the lambda never touches a dead log.
        connect(ok, &QPushButton::clicked, this, [this] { log << QStringLiteral("CmdOK_Click"); });
        connect(cancel, &QPushButton::clicked, this, [this] { log << QStringLiteral("CmdCancel_Click"); });
        // Unloading from the form's own handler must be safe.
        connect(salir, &QPushButton::clicked, this, [this] { Unload(); });
        // Called only after the buttons exist, because the form is handed the button objects
        // themselves.
        setDefaultButton(ok);
        setCancelButton(cancel);
    }
    void Form_Load() override
    {
        // The counter is incremented before the entry is logged, so it already counts the current
        // load.
        ++LK_Veces;
        log << QStringLiteral("Load");
    }
    void Form_Activate() override { log << QStringLiteral("Activate"); }
    void Form_Deactivate() override
    {
        log << QStringLiteral("Deactivate");
        // The box opens while the form is still deactivating, before any unload that follows.
        if (askOnDeactivate)
            platform::MsgBox(QStringLiteral("¿Seguro?"), 4, QStringLiteral("Pregunta"));
        // Checked after the message box, so with both flags set the question comes first and the
        // unload second.
        if (unloadOnDeactivate)
            Unload();
    }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        log << QStringLiteral("QueryUnload %1").arg(mode);
        // When the flag is clear, cancel is left exactly as it was passed in, and the unload goes
        // ahead.
        if (refuseUnload)
            cancel = 1;
    }
    // The cancel argument is ignored, so this handler never stops an unload; only QueryUnload can.
    void Form_Unload(int&) override { log << QStringLiteral("Unload"); }
};

// Registers SampleForm under the name FrmMuestra, matching the constructor's default name.
TALVEN_DEFAULT_FORM(FrmMuestra, SampleForm)

// The MDI frame with an indexed menu bar.
class SampleMainForm : public platform::Form {
    Q_OBJECT
public:
    SampleMainForm() : Form(QStringLiteral("MDIMuestra"))
    {
        // Marks this form as the MDI parent before its design size is set.
        setMdiParent(true);
        setDesignSize(11700, 8550);
    }
    platform::MenuBar* menus = nullptr;
    QStringList clicks;

protected:
    void createControls(QWidget* w) override
    {
        // Kept in a field, so a test can reach the menu bar after the controls are created.
        menus = new platform::MenuBar(w);
        // Title indexes do not need to be contiguous: 1, 2 and 7 are used here.
        menus->addTitle(1, QStringLiteral("&Archivo"), QStringLiteral("MnuArchivo"));
        menus->addTitle(2, QStringLiteral("&Edicion"), QStringLiteral("MnuEdicion"));
        menus->addTitle(7, QStringLiteral("&Ventana"), QStringLiteral("MnuVentana"));
        menus->addItem(1, 1, QStringLiteral("Contactos"), QKeySequence(Qt::CTRL | Qt::Key_F1));
        // An item captioned "-" still takes an index, which is why Salir is item 3 of title 1.
        menus->addItem(1, 2, QStringLiteral("-"));
        menus->addItem(1, 3, QStringLiteral("Salir"), QKeySequence(Qt::CTRL | Qt::Key_S));
        menus->addItem(2, 1, QStringLiteral("Agregar"), QKeySequence(Qt::Key_F2));
        menus->addItem(2, 2, QStringLiteral("Cambiar/Editar"), QKeySequence(Qt::Key_F4));
        menus->addItem(2, 3, QStringLiteral("-"));
        menus->addItem(2, 4, QStringLiteral("Buscar"), QKeySequence(Qt::Key_F3));
        // Title 7 gets the window list, so open child windows are listed under that menu.
        menus->setWindowListTitle(7);
        // The handler receives the menu's array name and item index, and elementName joins them
        // into a single entry, so one QStringList records every click in the order it happened.
        menus->setHandler([this](const QString& array, int index) { clicks << platform::elementName(array, index); });
    }
};

TALVEN_DEFAULT_FORM(MDIMuestra, SampleMainForm)
