/*
 * Registers the accessories with the frame. Each form name gets a factory, and each procedure name
 * gets a handler that takes its arguments from a QVariantList by position and calls the function
 * of the same name. Missing arguments come back from QVariantList::value as null objects or empty
 * strings, and every handler returns an empty QVariant.
 */
#include "accessories/accessories_wiring.h"

#include "accessories/FrmCalc1.h"
#include "accessories/FrmCopiaBase.h"
#include "accessories/FrmHelp.h"
#include "accessories/FrmHMundo.h"
#include "accessories/FrmLibImgSel.h"
#include "accessories/FrmLibImgVer.h"
#include "accessories/FrmLibImgVisor.h"
#include "accessories/FrmLibMemo.h"
#include "accessories/FrmZUVSys.h"
#include "accessories/ModProced_accesorios.h"
#include "accessories/FrmTaco.h"
#include "accessories/ModProced_imagenes.h"
#include "frame/ModForms.h"
#include "frame/frame_hooks.h"

#include <QPixmap>

namespace {

// Argument i as a QObject pointer; null when the argument is absent or holds no object.
QObject* objeto(const QVariantList& args, int i) { return args.value(i).value<QObject*>(); }

// Adapts a parameterless procedure to the frame's signature: the argument list is ignored and an
// empty QVariant is returned.
void sinArgumentos(const char* nombre, void (*procedimiento)())
{
    registerFrameProcedure(QString::fromLatin1(nombre), [procedimiento](const QVariantList&) {
        procedimiento();
        return QVariant();
    });
}

} // namespace

void registerAccessoriesProcedures()
{
    // Each factory hands back the address of the object the form's accessor returns; the frame
    // decides when to call it.
    registerFormFactory(QStringLiteral("FrmCopiaBase"), [] { return &FrmCopiaBase(); });
    registerFormFactory(QStringLiteral("FrmLibImgSel"), [] { return &FrmLibImgSel(); });
    registerFormFactory(QStringLiteral("FrmLibImgVer"), [] { return &FrmLibImgVer(); });
    registerFormFactory(QStringLiteral("FrmLibImgVisor"), [] { return &FrmLibImgVisor(); });
    registerFormFactory(QStringLiteral("FrmHelp"), [] { return &FrmHelp(); });
    registerFormFactory(QStringLiteral("FrmLibMemo"), [] { return &FrmLibMemo(); });
    registerFormFactory(QStringLiteral("FrmCalc1"), [] { return &FrmCalc1(); });
    registerFormFactory(QStringLiteral("FrmZUVSys"), [] { return &FrmZUVSys(); });

    sinArgumentos("AbrirExplorador", AbrirExplorador);
    sinArgumentos("AbrirCalculadora", AbrirCalculadora);
    sinArgumentos("AbrirProgramaMail", AbrirProgramaMail);
    sinArgumentos("AbrirNavegador", AbrirNavegador);
    sinArgumentos("AbrirAyuda", AbrirAyuda);
    sinArgumentos("AbrirMemo", AbrirMemo);
    // The name and the version arrive as the first two arguments, converted to strings.
    registerFrameProcedure(QStringLiteral("VerAcercaDe"), [](const QVariantList& args) {
        VerAcercaDe(args.value(0).toString(), args.value(1).toString());
        return QVariant();
    });
    registerFormFactory(QStringLiteral("FrmHMundo"), [] { return &FrmHMundo(); });

    registerFrameProcedure(QStringLiteral("CrearRecordatorio"), [](const QVariantList& args) {
        CrearRecordatorio(args.value(0).toString());
        return QVariant();
    });
    // The picture procedures take the window or control first and, where one is needed, the path
    // as a string second.
    registerFrameProcedure(QStringLiteral("CopiarImagen"), [](const QVariantList& args) {
        CopiarImagen(objeto(args, 0), args.value(1).toString());
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("GuardarImagenComo"), [](const QVariantList& args) {
        GuardarImagenComo(objeto(args, 0));
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("EnviarImagen"), [](const QVariantList& args) {
        EnviarImagen(objeto(args, 0));
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("BorrarImagen"), [](const QVariantList& args) {
        BorrarImagen(objeto(args, 0), args.value(1).toString());
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("AbrirVisorImagenes"), [](const QVariantList& args) {
        AbrirVisorImagenes(objeto(args, 0));
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("AbrirHorasMundo"), [](const QVariantList&) {
        AbrirHorasMundo();
        return QVariant();
    });
    // The pixmap travels inside the QVariant. A missing or non-pixmap second argument converts to
    // a null QPixmap, which MostrarImagenAmpliada answers with the unreadable-picture message
    // instead of a window.
    registerFrameProcedure(QStringLiteral("MostrarImagenAmpliada"), [](const QVariantList& args) {
        MostrarImagenAmpliada(objeto(args, 0), args.value(1).value<QPixmap>());
        return QVariant();
    });
}
