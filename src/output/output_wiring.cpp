/*
 * Registers the output module with the frame: a factory that hands back the FrmImprimir form, and
 * six procedures callable by name that pass their argument lists on to the spreadsheet export
 * functions. Each procedure gives back an empty QVariant.
 */
#include "output/output_wiring.h"

#include "frame/ModForms.h"
#include "frame/frame_hooks.h"
#include "output/FrmImprimir.h"
#include "output/ModExcel.h"
#include "output/ModExcelDat.h"
#include "platform/widgets/flexgrid.h"

void registerOutputProcedures()
{
    registerFormFactory(QStringLiteral("FrmImprimir"), [] { return &FrmImprimir(); });

    registerFrameProcedure(QStringLiteral("IniciarExcelDat"), [](const QVariantList&) {
        IniciarExcelDat();
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("PasarDatosExcel"), [](const QVariantList& args) {
        PasarDatosExcel(formArgument(args, 0));
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("LiberarExcelDat"), [](const QVariantList&) {
        LiberarExcelDat();
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("IniciarExcel"), [](const QVariantList&) {
        IniciarExcel();
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("PasarGrillaExcel"), [](const QVariantList& args) {
        // Argument 0 is the form, 1 the grid, 2 a text and 3 a flag. The grid is null when
        // argument 1 is not a FlexGrid. A missing argument comes in as an empty value.
        auto* grilla = qobject_cast<platform::FlexGrid*>(args.value(1).value<QObject*>());
        PasarGrillaExcel(formArgument(args, 0), grilla, args.value(2).toString(), args.value(3).toBool());
        return QVariant();
    });
    registerFrameProcedure(QStringLiteral("LiberarExcel"), [](const QVariantList&) {
        LiberarExcel();
        return QVariant();
    });
}
