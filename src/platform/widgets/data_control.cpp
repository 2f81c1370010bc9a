#include "platform/widgets/data_control.h"

#include "platform/db/dberror.h"
#include "platform/forms/form.h"
#include "platform/widgets/classicprops.h"
#include "platform/widgets/one_line_text.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace platform {

namespace {

QToolButton* arrowButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return b;
}

} // namespace

DataControl::DataControl(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    first_ = arrowButton(this, QStyle::SP_MediaSkipBackward, QStringLiteral("first"));
    previous_ = arrowButton(this, QStyle::SP_MediaSeekBackward, QStringLiteral("previous"));
    next_ = arrowButton(this, QStyle::SP_MediaSeekForward, QStringLiteral("next"));
    last_ = arrowButton(this, QStyle::SP_MediaSkipForward, QStringLiteral("last"));
    caption_ = new QLabel(this);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::StyledPanel);
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Base);
    layout->addWidget(first_);
    layout->addWidget(previous_);
    layout->addWidget(caption_, 1);
    layout->addWidget(next_);
    layout->addWidget(last_);
    connect(first_, &QToolButton::clicked, this, [this] { userMoveFirst(); });
    connect(previous_, &QToolButton::clicked, this, [this] { userMovePrevious(); });
    connect(next_, &QToolButton::clicked, this, [this] { userMoveNext(); });
    connect(last_, &QToolButton::clicked, this, [this] { userMoveLast(); });
    updateArrows();
}

DataControl::~DataControl()
{
    if (recordset_.observer() == this)
        recordset_.setObserver(nullptr);
}

void DataControl::setConnect(const QString& connect)
{
    connect_ = connect;
    for (const QString& part : connect.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0 && part.left(eq).trimmed().compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0)
            password_ = part.mid(eq + 1);
    }
}

QString DataControl::Caption() const { return caption_->text(); }
void DataControl::setCaption(const QString& caption) { caption_->setText(caption); }

int DataControl::EditMode() const
{
    try {
        return recordset_ ? recordset_.EditMode() : 0;
    } catch (const db::DbError&) {
        return 0;
    }
}

// ---- binding -----------------------------------------------------------------

void DataControl::bind(QWidget* control, const QString& field)
{
    if (!control)
        return;
    unbind(control);
    bindings_.push_back(std::make_unique<BoundControl>(control, field));
    applyMaxLengths();
    watchWindow();
}

void DataControl::unbind(QWidget* control)
{
    std::erase_if(bindings_, [control](const auto& b) { return !b->alive() || b->control() == control; });
}

QString DataControl::DataField(const QWidget* control) const
{
    for (const auto& b : bindings_)
        if (b->control() == control)
            return b->field();
    return {};
}

bool DataControl::DataChanged() const
{
    if (rowDirty_)
        return true;
    const bool edit = editing();
    for (const auto& b : bindings_)
        if (b->changed(edit))
            return true;
    return false;
}

bool DataControl::DataChanged(const QWidget* control) const
{
    const bool edit = editing();
    for (const auto& b : bindings_)
        if (b->control() == control)
            return b->changed(edit);
    return false;
}

void DataControl::setDataChanged(QWidget* control, bool changed)
{
    for (const auto& b : bindings_) {
        if (b->control() != control)
            continue;
        if (changed)
            b->setUserChanged(true);
        else
            b->markClean();
    }
}

bool DataControl::editing() const
{
    try {
        return recordset_ && recordset_.EditMode() != db::Recordset::EditNone;
    } catch (const db::DbError&) {
        return false;
    }
}

void DataControl::applyMaxLengths()
{
    if (!recordset_)
        return;
    for (const auto& b : bindings_) {
        if (!b->alive())
            continue;
        try {
            const db::Field& f = recordset_.Fields(b->field());
            if (f.Type() == db::FieldType::Text)
                setMaxLength(b->control(), f.Size());
        } catch (const db::DbError&) {
            // A field the source lacks: the control shows nothing.
        }
    }
}

void DataControl::loadBindings()
{
    bool current = false;
    try {
        current = recordset_ && (recordset_.EditMode() != db::Recordset::EditNone || recordset_.AbsolutePosition() >= 0);
    } catch (const db::DbError&) {
    }
    for (const auto& b : bindings_) {
        if (!b->alive())
            continue;
        db::Variant v = db::Variant::null();
        if (current) {
            try {
                v = recordset_.Fields(b->field()).Value();
            } catch (const db::DbError&) {
            }
        }
        b->show(v);
    }
}

void DataControl::blankBindings()
{
    for (const auto& b : bindings_)
        if (b->alive())
            b->showBlank();
}

// ---- writing -------------------------------------------------------------------

void DataControl::copyChangedValues(bool duringEdit)
{
    for (const auto& b : bindings_) {
        // A new row takes what its date pickers show, though they kept the
        // value they had: it is what the user sees for the row.
        if (b->changed(duringEdit) || (adding_ && !gridAdd_ && b->alive() && b->isDatePicker()))
            recordset_.Fields(b->field()).setValue(b->value());
        else if (b->isOneLineBox())
            writeOnOneLine(b->field());
    }
}

// A text field that a one-line box shows is written on one line, as the box
// shows it: an old value that holds line breaks is stored so the next time
// its row is written, and so is a value put into the row by code. Memo
// fields keep their lines.
void DataControl::writeOnOneLine(const QString& field)
{
    try {
        db::Field& f = recordset_.Fields(field);
        if (f.Type() != db::FieldType::Text)
            return;
        const db::Variant v = f.Value();
        if (!v.isNull() && holdsLineBreaks(v.toString()))
            f.setValue(db::Variant(oneLineText(v.toString())));
    } catch (const db::DbError&) {
        // A field the source lacks: nothing to write.
    }
}

void DataControl::writePending(bool leavingRow)
{
    if (writing_ || !recordset_)
        return;
    int mode = db::Recordset::EditNone;
    bool anyChanged = false;
    try {
        mode = recordset_.EditMode();
    } catch (const db::DbError&) {
        return; // a closed recordset has nothing to write
    }
    const bool edit = mode != db::Recordset::EditNone;
    // An addition or a change the program opened is written by its own
    // Update only: a move, a refresh or another window never end it.
    if (edit && programEdit())
        return;
    for (const auto& b : bindings_)
        anyChanged = anyChanged || b->changed(edit);
    if (!anyChanged && !(mode != db::Recordset::EditNone && rowDirty_))
        return;
    if (mode == db::Recordset::EditNone && recordset_.AbsolutePosition() < 0)
        return; // no row to write to
    writing_ = true;
    bool startedEdit = false;
    const bool wasAdding = mode == db::Recordset::EditAdd;
    try {
        if (mode == db::Recordset::EditNone) {
            recordset_.Edit();
            startedEdit = true;
        }
        // The mode the row was in before the write opened its buffer
        // decides what counts as changed.
        copyChangedValues(edit);
        recordset_.Update();
    } catch (const db::DbError& e) {
        if (startedEdit) {
            try {
                recordset_.CancelUpdate();
            } catch (const db::DbError&) {
            }
        }
        writing_ = false;
        errorReported_ = true;
        emit Error(e.number(), e.description());
        throw;
    }
    writing_ = false;
    rowDirty_ = false;
    adding_ = false;
    gridAdd_ = false;
    closeRefused_ = false;
    for (const auto& b : bindings_)
        if (b->alive())
            b->markClean();
    emit recordsetChanged(int(wasAdding ? Change::Updated : Change::Moved));
    if (!leavingRow) {
        // After a new row is saved the row current before it shows again.
        loadBindings();
        if (wasAdding)
            emit Reposition();
    }
}

bool DataControl::programEdit() const { return editing() && !rowDirty_ && !gridAdd_; }

void DataControl::giveUpProgramEdit()
{
    if (!programEdit())
        return;
    try {
        recordset_.CancelUpdate();
    } catch (const db::DbError&) {
        // A closed set holds no edit to give up.
    }
}

bool DataControl::CloseRow()
{
    giveUpProgramEdit();
    return WriteIfChanged();
}

bool DataControl::WriteIfChanged()
{
    try {
        writePending(false);
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// ---- observer -------------------------------------------------------------------

void DataControl::beforeMove(db::Recordset&)
{
    writePending(true);
}

void DataControl::beforeUpdate(db::Recordset&)
{
    if (!writing_)
        copyChangedValues(editing());
}

void DataControl::beforeEdit(db::Recordset&)
{
    if (writing_)
        return;
    // What code showed while the row was browsed is no part of the edit
    // that begins: only the user's own changes go on with it.
    for (const auto& b : bindings_)
        if (b->alive() && !b->userChanged())
            b->markClean();
}

// The edit begins from the row as it is stored: a field another window
// changed since the row was shown is shown as stored, unless the user has
// already typed into its control. What is shown so is what the user then
// changes, or leaves alone.
std::vector<int> DataControl::storedRowChanged(db::Recordset& rs, const std::vector<int>& fields)
{
    std::vector<int> shown;
    if (writing_)
        return shown;
    for (int index : fields) {
        QString name;
        db::Variant value;
        try {
            name = rs.Fields(index).Name();
            value = rs.Fields(index).Value();
        } catch (const db::DbError&) {
            continue;
        }
        bool any = false;
        for (const auto& b : bindings_) {
            if (b->alive() && !b->userChanged() && b->field().compare(name, Qt::CaseInsensitive) == 0) {
                b->show(value);
                any = true;
            }
        }
        if (any)
            shown.push_back(index);
    }
    return shown;
}

void DataControl::changed(db::Recordset&, Change change)
{
    if (writing_)
        return;
    switch (change) {
    case Change::Moved:
    case Change::Requeried:
        adding_ = false;
        gridAdd_ = false;
        rowDirty_ = false;
        loadBindings();
        emit recordsetChanged(int(change));
        updateArrows();
        emit Reposition();
        break;
    case Change::AddNew:
        adding_ = true; // gridAdd_ was set by the grid just before, when it started the row
        rowDirty_ = false;
        blankBindings();
        emit recordsetChanged(int(change));
        emit Reposition();
        break;
    case Change::Updated:
    case Change::Cancelled: {
        const bool wasAdding = adding_;
        adding_ = false;
        gridAdd_ = false;
        rowDirty_ = false;
        loadBindings();
        emit recordsetChanged(int(change));
        if (wasAdding)
            emit Reposition();
        break;
    }
    case Change::Deleted:
        rowDirty_ = false;
        emit recordsetChanged(int(change));
        break;
    case Change::Closed:
        adding_ = false;
        rowDirty_ = false;
        loadBindings();
        emit recordsetChanged(int(change));
        updateArrows();
        break;
    }
}

// ---- refresh ------------------------------------------------------------------

void DataControl::Refresh()
{
    giveUpProgramEdit();
    writePending(true);
    if (!database_.isOpen() || openedPath_ != databaseName_) {
        database_ = db::Database::open(databaseName_, password_);
        openedPath_ = databaseName_;
    }
    replaceRecordset(db::Recordset());
    try {
        if (!database_.isOpen()) {
            openedPath_.clear();
            throw db::DbError(db::ErrCannotOpen, QStringLiteral("No se puede abrir la base de datos %1").arg(databaseName_));
        }
        recordset_ = database_.openRecordset(recordSource_);
    } catch (const db::DbError&) {
        loadBindings();
        emit recordsetChanged(int(Change::Requeried));
        updateArrows();
        throw;
    }
    showNewRecordset();
}

void DataControl::setRecordset(const db::Recordset& recordset)
{
    giveUpProgramEdit();
    writePending(true);
    replaceRecordset(recordset);
    showNewRecordset();
}

void DataControl::replaceRecordset(const db::Recordset& recordset)
{
    // The old set may live on in other hands; it must stop reporting here.
    if (recordset_.observer() == this)
        recordset_.setObserver(nullptr);
    recordset_ = recordset;
    adding_ = false;
    rowDirty_ = false;
}

void DataControl::showNewRecordset()
{
    if (recordset_.isSet())
        recordset_.setObserver(this);
    applyMaxLengths();
    loadBindings();
    watchWindow();
    emit recordsetChanged(int(Change::Requeried));
    updateArrows();
    emit Reposition();
}

// ---- user moves ------------------------------------------------------------------

bool DataControl::userMove(const std::function<void()>& move)
{
    errorReported_ = false;
    try {
        move();
        return true;
    } catch (const db::DbError& e) {
        // A refused write was reported already; a move past the ends or on
        // an empty set is no error worth a message.
        if (!errorReported_ && e.number() != db::ErrNoCurrentRecord)
            emit Error(e.number(), e.description());
        return false;
    }
}

bool DataControl::userMoveFirst() { return userMove([this] { recordset_.MoveFirst(); }); }
bool DataControl::userMoveLast() { return userMove([this] { recordset_.MoveLast(); }); }

bool DataControl::userMovePrevious()
{
    return userMove([this] {
        recordset_.MovePrevious();
        if (recordset_.Bof())
            recordset_.MoveFirst();
    });
}

bool DataControl::userMoveNext()
{
    return userMove([this] {
        recordset_.MoveNext();
        if (recordset_.Eof())
            recordset_.MoveLast();
    });
}

bool DataControl::userMoveTo(int position)
{
    return userMove([this, position] { recordset_.setAbsolutePosition(position); });
}

void DataControl::updateArrows()
{
    bool any = false;
    try {
        any = recordset_ && recordset_.RecordCount() > 0;
    } catch (const db::DbError&) {
    }
    for (QToolButton* b : {first_, previous_, next_, last_})
        b->setEnabled(any);
}

// ---- closing the window ----------------------------------------------------------

void DataControl::watchWindow()
{
    QWidget* w = window();
    if (w == window_ || w == this)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = w;
    window_->installEventFilter(this);
}

void DataControl::showEvent(QShowEvent* event)
{
    watchWindow();
    QWidget::showEvent(event);
}

bool DataControl::eventFilter(QObject* watched, QEvent* event)
{
    // A form's window is the form's to close: it writes its bound rows
    // itself once its own QueryUnload has had its say (see Form::Unload).
    if (watched == window_ && event->type() == QEvent::Close && !formOf(this)) {
        if (closeRefused_) {
            closeRefused_ = false; // closing again gives the row up
            return false;
        }
        if (!CloseRow()) {
            // Keep the window so the user can mend the row.
            closeRefused_ = true;
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
