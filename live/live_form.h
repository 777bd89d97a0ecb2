#pragma once
// LiveForm: the controller of every form a list runs, declared as data. It carries the live
// conventions, each written once here:
//   RequestCaption     the request's text in the title or the status bar; delete refused (14)
//   FormActionSetup    the copy taken as the form opens, message 10 on cancel, view mode,
//                      a cancelled insert removes the record its list added
//   LiveRecordRefresh  every timer tick: read the record again, close test, redisplay, reset;
//                      on an operator's form in change and insert mode the operator's changes
//                      outlive the re-reads (OperatorChanges) and a close from outside writes
//                      only those OK would take, quietly, each typed value in the error log;
//                      an audience display shows the record as read and stores nothing typed
//   RelatedRecordLookup  the related records fetched on every reset (inert while "AcceptAll")
//   history copies     each completion keeps the record; Ctrl+H in an entry restores its field
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/declaration.h"
#include "data/dictionary.h"
#include "framework/core/window_controller.h"
#include "framework/store/record_buffer.h"
#include "live/operator_changes.h"
#include "live/related_records.h"

namespace zrv::data {
class DictionaryTable;
class DictionaryRelations;
}

namespace zrv::live {

enum class CaptionPlace { Title, StatusZone2, Status };
enum class CloseVariant { CompletedAndClose, CloseOnly, None };
enum class FrameworkHandling { First, Last };
// Who a screen is for. An operator's form keeps what the operator typed or clicked across the
// re-reads and stores it; an audience display shows only what the record holds: typed text gives
// way at the next tick and is never stored.
enum class ScreenRole { OperatorForm, AudienceDisplay };

struct FormDeclaration {
    data::TableId table{};
    std::string primary_key;  // "RM:keyIDResultadosM"
    std::string key_field;    // shown after the title: "RM:IDResultadosM"
    bool request_handling = true;
    CaptionPlace caption = CaptionPlace::StatusZone2;
    bool title_with_key = true;
    bool live = true;  // LiveRecordRefresh on the window timer
    CloseVariant close = CloseVariant::CompletedAndClose;
    FrameworkHandling handling = FrameworkHandling::Last;
    std::vector<RelatedLookup> related;
    bool history = false;
    // The entries view mode makes read-only (use names); empty: every entry of the form.
    std::vector<std::string> view_read_only;
    ScreenRole role = ScreenRole::OperatorForm;
};

inline constexpr const char* kViewRecordText = "View Record";
inline constexpr const char* kAddRecordText = "Record Will Be Added";
inline constexpr const char* kChangeRecordText = "Record Will Be Changed";

class LiveForm : public WindowController {
public:
    LiveForm(std::string procedure, const WindowLayout& layout, FormDeclaration declaration);
    ~LiveForm() override;

    bool initialize() override;
    void run_event_loop() override;
    Flow take_event(Event& event) override;
    void shutdown() override;
    Flow on_accepted(int control) override;
    Flow on_selected(int control) override;
    Flow on_alert_key(int control) override;
    Flow on_window_event(const Event& event) override;
    void reset(bool force) override;
    Flow on_ok() override;
    Flow on_completed() override;
    bool confirm_close() override;

    data::DictionaryTable& table() { return *table_; }
    // The calling thread's history copy of a procedure's record (nullptr when none yet).
    static const store::RecordBuffer* history_copy(const std::string& procedure);

protected:
    // A control that got the focus anew (not its return after a message box).
    virtual Flow on_new_focus(int control);
    // A close without a question takes the text just typed into entry c, already in the record, as
    // OK would, running nothing and asking nothing: false when OK would refuse it (a name its
    // look-up does not find); the record then goes back to what it was.
    virtual bool takes_typed_at_close(int control) {
        (void)control;
        return true;
    }
    bool audience() const { return decl_.role == ScreenRole::AudienceDisplay; }
    // One tick of LiveRecordRefresh, and the framework's own handling of a window event.
    virtual void refresh();
    virtual Flow framework_event(const Event& event) { return WindowController::on_window_event(event); }
    bool changed_since_open() const;
    // Reads the record again by its primary key. In change and insert mode the fields the
    // operator changed keep the operator's values, and the store is told what those values were
    // made from, so that storing them over another program's change of the same field gives
    // message 7 instead of losing that change.
    void reread();
    // The record as the last re-read found it in the table.
    const store::RecordBuffer& as_read() const;
    // Whether the record as last read asks the form to close (its Cerrar is 1).
    bool asked_to_close() const;
    // Redisplays the record and fetches its related records, shown with it (one redisplay).
    void show_with_related();
    // A close asked from outside: the completed event (CompletedAndClose) and the close.
    void close_from_outside();

    FormDeclaration decl_;
    data::DictionaryTable* table_ = nullptr;
    data::DictionaryRelations* relations_ = nullptr;
    int key_ = -1;
    std::unique_ptr<store::RecordBuffer> open_copy_;  // as the form opened
    std::unique_ptr<store::RecordBuffer> as_read_;    // as the last re-read found it
    bool remote_close_ = false;                       // the record's Cerrar asked the form to close
    RelatedRecords related_;                          // decl_.related, found on the first reset
    bool prepared_insert_ = false;
    int last_selected_ = 0;

private:
    // Change and insert mode: what the operator typed or clicked is kept across re-reads.
    bool keeps_changes() const;
    // What the operator changed in the buffer is taken as the operator's (OperatorChanges::take).
    void take_changes();
    // An entry's text that does not fit its field: message 20 ("Range Error"), or 21 for a text
    // that is no date, names the field as the form shows it.
    Flow refuse(int c, const UnfitText& unfit);
    std::map<int, std::string> refused_;  // the entries that keep a refused text, and the texts
    // The field of the form's own record that control c shows (-1: none, or a memo).
    int own_field(int c) const;
    Flow complete_closed_from_outside();
    // A close without a question (from outside, or the program's end): the text typed into
    // entry c, not yet left, is taken as OK would take it, or not at all (takes_typed_at_close);
    // either way it is kept for the error log.
    void take_typed_at_close(int c);
    // The refused texts the entries keep go with the texts typed at the close, as not stored.
    void take_refused_at_close();
    // The name of the field entry c shows, for the error log.
    std::string field_name(int c) const;
    static constexpr const char* kUnfitAtClose = "it does not fit the field";
    struct TypedAtClose {
        std::string field, text, refused;  // refused: why OK would not take it ("" it would)
    };
    std::vector<TypedAtClose> typed_at_close_;
    void log_typed_at_close() const;
    // Each completion keeps the record for Ctrl+H.
    void keep_history();
    // A close without a question stores nothing (the program's end, or a store refused at a
    // close from outside): the changes not stored, into the error log, each line led by why.
    void log_unstored(const std::string& why);
    // One line in the error log for a value the operator changed that a close without a
    // question met: why, the table, the record, the field, the text and what became of it.
    void log_typed(const std::string& why, const std::string& record, const std::string& field, const std::string& text,
                   const std::string& outcome) const;

    OperatorChanges changes_;
    bool ticking_ = false;  // a timer event is being handled
    static constexpr int kUnknownField = -2;
    mutable int cerrar_ = kUnknownField;  // the table's close flag (-1: none)
};

}  // namespace zrv::live
