/*
 * TestModuleForm stands in for a module so a test can script its data steps. RegistrosTabla
 * returns registros. AbrirDatos and MostrarRegistros log their names and throw a DbError when
 * errorAlAbrir or errorAlMostrar holds a number. CerrarDatos and Agregar only log, all into the
 * caller's QStringList. createControls builds the named controls the contract looks up.
 * TestMainWindow builds the menu titles and items the contract enables and hides.
 */
#pragma once
// A module form and a main window for exercising the module-form contract:
// the module's data steps are scripted, and what it is asked to do is logged.
#include "frame/module_form.h"
#include "platform/db/dberror.h"
#include "platform/forms/controls.h"
#include "platform/forms/menubar.h"
#include "platform/widgets/bars.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <optional>

class TestModuleForm : public ModuleForm {
    Q_OBJECT
public:
    // The log is not owned: the caller's list must outlive the form, since every logging step
    // writes through this pointer.
    TestModuleForm(Modulo modulo, QStringList* log) : ModuleForm(modulo), log_(log) {}

    int registros = 0;
    // Empty means AbrirDatos succeeds; a number makes it throw a DbError with that number after
    // logging its name.
    std::optional<int> errorAlAbrir; // DbError number thrown by the data step
    std::optional<int> errorAlMostrar; // thrown by the module's own view steps
    bool conTablas = false;          // has a TBarTablas
    // Null until Load runs createControls; ImagenRegistro hands it out, and the catalogue test
    // expects it as the registered control.
    QWidget* imagen = nullptr;

    Q_INVOKABLE void Agregar() { *log_ << QStringLiteral("Agregar"); }
    Q_INVOKABLE void Cambiar() {}

protected:
    void createControls(QWidget* w) override
    {
        auto* layout = new QVBoxLayout(w);
        auto* aplica = new QLabel(QStringLiteral("FAMILIA"), w);
        aplica->setObjectName(QStringLiteral("LblAplica"));
        layout->addWidget(aplica);
        auto* frame = new QGroupBox(w);
        frame->setObjectName(QStringLiteral("Frame1"));
        layout->addWidget(frame);
        auto* pri = new QPushButton(w);
        pri->setObjectName(QStringLiteral("CmdPri"));
        layout->addWidget(pri);
        imagen = new QLabel(w);
        imagen->setObjectName(QStringLiteral("ImgFoto"));
        layout->addWidget(imagen);
        // conTablas is read here at Load time, so it must be set before Load for the TBarTablas
        // step to find its bar.
        if (conTablas) {
            auto* tablas = new QWidget(w);
            tablas->setObjectName(QStringLiteral("TBarTablas"));
            layout->addWidget(tablas);
        }
        auto* bar = new platform::StatusBar(w);
        bar->setObjectName(QStringLiteral("StBar"));
        // One panel is added; the contract's status text is read from panel 1 of this bar.
        bar->AddPanel();
        layout->addWidget(bar);
    }
    void AbrirDatos() override
    {
        *log_ << QStringLiteral("AbrirDatos");
        if (errorAlAbrir)
            throw db::DbError(*errorAlAbrir, QStringLiteral("prueba"));
    }
    int RegistrosTabla() override { return registros; }
    void MostrarRegistros() override
    {
        *log_ << QStringLiteral("MostrarRegistros");
        if (errorAlMostrar)
            throw db::DbError(*errorAlMostrar, QStringLiteral("prueba"));
    }
    QObject* ImagenRegistro() override { return imagen; }
    void CerrarDatos() override { *log_ << QStringLiteral("CerrarDatos"); }

private:
    QStringList* log_;
};

// The main window's menus as far as the contract touches them.
class TestMainWindow : public platform::Form {
    Q_OBJECT
public:
    TestMainWindow() : Form(QStringLiteral("MDITalven")) {}

protected:
    void createControls(QWidget* w) override
    {
        auto* menus = new platform::MenuBar(w);
        const QStringList arrays = {"MnuArchivo", "MnuEdicion", "MnuUtilidades", "MnuHerramientas",
                                    "MnuAccesorios", "MnuSistema", "MnuVentana"};
        // Titles are numbered from 1, so arrays[i - 1] gives title i its array name, with
        // MnuEdicion as title 2.
        for (int i = 1; i <= arrays.size(); ++i)
            menus->addTitle(i, QStringLiteral("Titulo %1").arg(i), arrays[i - 1]);
        // Title 2 is MnuEdicion: its items 1 to 16 are the ones the edition tests show, hide and
        // disable by index.
        for (int i = 1; i <= 16; ++i)
            menus->addItem(2, i, QStringLiteral("Edicion %1").arg(i));
        // Title 8 is the picture context menu whose items 1 to 7 the catalogue activation enables
        // and disables.
        menus->addTitle(8, QStringLiteral("Contextual_Imagenes"), QStringLiteral("MnuCntxI"));
        for (int i = 1; i <= 7; ++i)
            menus->addItem(8, i, QStringLiteral("Imagen %1").arg(i));
    }
};
