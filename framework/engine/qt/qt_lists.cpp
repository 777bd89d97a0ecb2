// Lists: the widget of a list control and the page of rows it shows.
#include <algorithm>

#include <QHeaderView>
#include <QTreeWidget>

#include "framework/engine/qt/qt_engine_impl.h"

namespace zrv {

using qt::qs;

// ---------------------------------------------------------------------------------------------
// Lists

QWidget* QtEngine::Impl::create_list(Mirror& m, int n) {
    // The viewport's wheel filter below keeps only a weak pointer to the mirror, so a wheel event
    // that comes after the mirror is gone locks nothing and passes by.
    auto weak = std::weak_ptr<Mirror>(find(*m.window));
    // Each slot is wrapped by with_mirror for this mirror and takes the Mirror& as its first
    // argument, ahead of the signal's own arguments.
    auto with = [this, &m](auto fn) { return with_mirror(m, fn); };
    auto* list = new qt::PageList(m.canvas);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setItemDelegate(new qt::CellDelegate(list));
    list->header()->setStretchLastSection(true);
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, with([this, n, list](Mirror& mp) {
                         // indexOfTopLevelItem gives -1 when there is no current item, so row is 0
                         // and nothing is posted; rows go to the model counted from 1 (the item at
                         // index 2 is row 3).
                         const int row = list->indexOfTopLevelItem(list->currentItem()) + 1;
                         if (row <= 0) return;
                         post_event(mp, EventKind::NewSelection, n, [n, row](Window& w) { w.operator_choose(n, row); });
                     }));
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, list, with([this, n, list](Mirror& mp, QTreeWidgetItem* item, int) {
                         const int row = list->indexOfTopLevelItem(item) + 1;
                         post_event(
                             mp, EventKind::Accepted, n,
                             [n, row](Window& w) {
                                 // The double-clicked row is chosen in the model only when it is a
                                 // real row that is not already the selected one, so the accept
                                 // that follows acts on that row.
                                 if (row > 0 && w.selected(n) != row) w.operator_choose(n, row);
                             },
                             qt::kDoubleClickKey);
                     }));
    // The thumb dragged (the rows follow it as it moves) or let go, or a click on the bar's arrows
    // or beside the thumb: the list moves there in its whole order.
    QScrollBar* bar = list->order_bar();
    const auto scrolled = with([this, n, bar](Mirror& mp) {
        // The thumb's position is the place in the list's whole order that the model scrolls to,
        // not a pixel offset of the page shown.
        const int step = bar->sliderPosition();
        post_event(mp, EventKind::ScrollDrag, n, [n, step](Window& w) { w.operator_scroll(n, step); });
    });
    // While the thumb is dragged, each move posts a scroll, so the rows follow the thumb.
    QObject::connect(bar, &QScrollBar::sliderMoved, bar, [scrolled](int) { scrolled(); });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, scrolled);
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [scrolled, bar](int action) {
        // Drag moves are already posted through sliderMoved, and a held thumb posts on release;
        // only the clicks on the arrows or beside the thumb post here.
        if (action != QAbstractSlider::SliderMove && !bar->isSliderDown()) scrolled();
    });
    // A page is as many rows as the box shows whole.
    list->on_rows_shown = with([this, n](Mirror& mp, int rows) {
        // The model learns how many whole rows fit, which is the page it fills the list with.
        post_event(mp, EventKind::Sized, n, [n, rows](Window& w) { w.operator_rows_shown(n, rows); });
    });
    on_right_click(m, list, n);
    watch_control(m, list, n);
    list->viewport()->installEventFilter(new qt::EventHook(list->viewport(), [this, weak, n](QObject*, QEvent* e) {
        auto mp = weak.lock();
        // list_key takes every wheel event, so the tree never scrolls its own page; each 120-unit
        // notch becomes three row keys for the model.
        return mp && mp->alive && e->type() == QEvent::Wheel && list_key(*mp, n, e);
    }));
    return list;
}

void QtEngine::Impl::apply_list(ControlView& v, const ControlState& c, const ControlState& old, bool first) {
    auto* list = static_cast<qt::PageList*>(v.widget.data());
    std::size_t cells = 0;
    // cells is the widest row's count, so rows of 2 and 4 cells give 4.
    for (const ListRow& r : c.rows) cells = std::max(cells, r.cells.size());
    const auto covered = [&] {
        // covered is the cell just past the last shown column: first 3 with 2 stacked cells gives
        // 5; no columns gives 0.
        return v.columns.empty() ? std::size_t{0} : static_cast<std::size_t>(v.columns.back().first + v.columns.back().cells);
    };
    // The columns are rebuilt on the first apply, on a new format, when there are none yet, or
    // when a row has more cells than they reach.
    if (first || c.format != list->property("zrv_format").toString().toStdString() || v.columns.empty() || cells > covered()) {
        list->setProperty("zrv_format", qs(c.format));
        std::vector<qt::ListColumn> columns = qt::parse_list_columns(c.format);
        // Columns are padded to one per cell, and to one when the format and the rows give none.
        if (columns.size() < cells) columns.resize(cells);
        if (columns.empty()) columns.resize(1);
        v.columns = qt::shown_columns(columns);
        list->setColumnCount(static_cast<int>(v.columns.size()));
        // The tree's header has one row.
        QStringList headers;
        bool any_header = false;
        for (const qt::ShownColumn& col : v.columns) {
            headers << qs(col.header);
            any_header = any_header || !col.header.empty();
        }
        list->setHeaderLabels(headers);
        // The header row is hidden when no column has a header text.
        list->setHeaderHidden(!any_header);
        std::vector<QString> groups;
        std::vector<qt::PageList::ColumnPlan> plans;
        for (int i = 0; i < static_cast<int>(v.columns.size()); ++i) {
            const qt::ShownColumn& col = v.columns[static_cast<std::size_t>(i)];
            list->headerItem()->setToolTip(i, qs(col.tip));
            // A width of 0 declares nothing and leaves the column's width to the list's plan.
            plans.push_back({.declared = col.width > 0 ? to_px_x(col.width) : 0,
                             .header = qs(col.header),
                             .widest = qs(col.widest),
                             .header_align = col.header_align});
            groups.push_back(qs(col.group));
        }
        list->group_header()->set_groups(std::move(groups));
        list->set_column_plans(std::move(plans));
        // New columns make the rows, the scroll bar and the selection be applied again below.
        first = true;
    }
    // The item count is checked too, so the items are rebuilt whenever they no longer match the
    // model's rows.
    if (first || c.rows != old.rows || list->topLevelItemCount() != static_cast<int>(c.rows.size())) {
        list->clear();
        QList<QTreeWidgetItem*> items;
        for (const ListRow& row : c.rows) {
            auto* item = new QTreeWidgetItem;
            for (int col = 0; col < static_cast<int>(v.columns.size()); ++col) {
                const qt::ShownColumn& shown = v.columns[static_cast<std::size_t>(col)];
                // A row shorter than this column's first cell leaves this and all later columns
                // blank.
                if (shown.first >= static_cast<int>(row.cells.size())) break;
                if (shown.cells > 1) {
                    // A stacked column: its cells one below the other, each in its own colours.
                    QStringList texts;
                    QVariantList stacked;
                    for (int k = shown.first; k < shown.first + shown.cells; ++k) {
                        const ListCell blank;
                        // Cells missing at the end of a stacked column show as blank cells.
                        const ListCell& cell = k < static_cast<int>(row.cells.size()) ? row.cells[static_cast<std::size_t>(k)] : blank;
                        texts << qs(cell.text);
                        stacked << qt::stacked_cell(cell);
                    }
                    item->setText(col, texts.join(QLatin1Char('\n')));
                    item->setData(col, qt::kStackedRole, stacked);
                    continue;
                }
                // shown.first is within the row here, as checked above.
                const ListCell& cell = row.cells[static_cast<std::size_t>(shown.first)];
                item->setText(col, qs(cell.text));
                item->setTextAlignment(col, shown.align | Qt::AlignVCenter);
                if (auto t = qt::to_qcolor(cell.text_colour)) item->setForeground(col, *t);
                if (auto b = qt::to_qcolor(cell.back_colour)) item->setBackground(col, *b);
                if (auto st = qt::to_qcolor(cell.selected_text_colour)) item->setData(col, qt::kSelectedTextRole, *st);
                if (auto sb = qt::to_qcolor(cell.selected_back_colour)) item->setData(col, qt::kSelectedBackRole, *sb);
            }
            items << item;
        }
        list->addTopLevelItems(items);
        list->rows_may_change();
    }
    if (first || c.scroll_steps != old.scroll_steps || c.scroll_at != old.scroll_at || c.scroll_page != old.scroll_page)
        list->set_order_scroll(c.scroll_steps, c.scroll_at, c.scroll_page);
    const int row = c.selected;
    // A selection of 0, or beyond the rows (row 3 of 2), gives no item and clears the selection.
    QTreeWidgetItem* want = row >= 1 && row <= list->topLevelItemCount() ? list->topLevelItem(row - 1) : nullptr;
    // The selection is touched only when it differs, since changing it sets off the
    // itemSelectionChanged handler above.
    if (list->currentItem() != want || (want && !want->isSelected())) {
        if (want) {
            list->setCurrentItem(want);
            list->scrollToItem(want);
        } else {
            list->clearSelection();
            list->setCurrentItem(nullptr);
        }
    }
}

}  // namespace zrv
