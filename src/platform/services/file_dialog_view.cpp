/*
 * Puts a proxy over the file dialog's file system model so that the Type and Modified cells and
 * all four header titles read in Spanish. It then sizes the detail columns and the window from
 * that Spanish text. The proxy is installed before anything is measured, because each width comes
 * from the proxy's header title and from sample text formatted the way the proxy formats its
 * cells.
 */
#include "platform/services/file_dialog_view.h"

#include "platform/text_locale.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace platform {
namespace {

// The file system model's column order; both the proxy and the width code index columns by these
// values.
enum Column { Name, Size, Type, Modified };

// The file system model writes dates and types in the session's language
// (English under C); this writes them in the program's.
class SpanishFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display text of Type and Modified is replaced. Other roles and columns, and any
        // source that is not a file system model, fall through to the source's data.
        if (role == Qt::DisplayRole && (index.column() == Type || index.column() == Modified))
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                if (index.column() == Modified)
                    return modifiedText(files->lastModified(source));
                return typeText(files->fileInfo(source));
            }
        return QIdentityProxyModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            switch (section) {
            case Name: return QStringLiteral("Nombre");
            case Size: return QStringLiteral("Tamaño");
            case Type: return QStringLiteral("Tipo");
            case Modified: return QStringLiteral("Modificado");
            default: break;
            }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    static QString modifiedText(const QDateTime& when)
    {
        // A time the model cannot give shows as an empty cell.
        return when.isValid() ? textLocale().toString(when, QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
    }

    static QString typeText(const QFileInfo& info)
    {
        if (info.isDir())
            return QStringLiteral("Carpeta");
        const QString suffix = info.suffix();
        // The suffix follows the last dot, so "datos.tar.gz" reads "Archivo GZ" and a name without
        // a dot reads "Archivo".
        return suffix.isEmpty() ? QStringLiteral("Archivo") : QStringLiteral("Archivo ") + suffix.toUpper();
    }
};

// Room for the widest text a column usually shows, and the header's own.
int columnWidth(const QTreeView& view, const QString& widest, int column)
{
    const QFontMetrics text(view.font());
    const QFontMetrics header(view.header()->font());
    const QString title = view.model() ? view.model()->headerData(column, Qt::Horizontal).toString() : QString();
    constexpr int kPadding = 24; // cell margins and the sort indicator
    return qMax(text.horizontalAdvance(widest), header.horizontalAdvance(title)) + kPadding;
}

} // namespace

void prepareFileDialogView(QFileDialog& dialog)
{
    dialog.setProxyModel(new SpanishFileColumns(&dialog));
    // The view is found by its object name; without it only the proxy is installed and nothing is
    // resized.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        view->setColumnWidth(Size, columnWidth(*view, QStringLiteral("999,9 KiB"), Size));
        view->setColumnWidth(Type, columnWidth(*view, QStringLiteral("Archivo XLSX"), Type));
        view->setColumnWidth(Modified, columnWidth(*view, SpanishFileColumns::modifiedText(
                                                              QDateTime(QDate(2026, 12, 28), QTime(23, 58))),
                                                   Modified));
        const int others = view->columnWidth(Size) + view->columnWidth(Type) + view->columnWidth(Modified);
        view->setColumnWidth(Name, qMax(view->columnWidth(Name), 260));
        // The sidebar, the name column and the other three side by side.
        const int wanted = 170 + view->columnWidth(Name) + others + 60;
        // The window only grows. With other columns of 100, 110 and 140 and a name column of 260,
        // wanted is 170 + 260 + 350 + 60 = 840, and a dialog already that wide keeps its size.
        if (dialog.width() < wanted)
            dialog.resize(wanted, qMax(dialog.height(), 460));
    }
}

} // namespace platform
