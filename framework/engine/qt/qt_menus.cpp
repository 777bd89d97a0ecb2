// The frame's menus, its Window list and its status bar.
#include <QMenuBar>
#include <QApplication>
#include <QStatusBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "framework/engine/qt/qt_engine_impl.h"

namespace zrv {

using qt::qs;

// ---------------------------------------------------------------------------------------------
// Menus and status bar of the frame

namespace {

// The menu bar with the keyboard (a menu closed with Escape, or Alt pressed alone) shows its
// chosen menu as an open one does: the next keys go to the bar, and a second Escape gives them
// back to the window. The plain style draws nothing there.
class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Adds the sunken state only to a selected menu bar item while the bar itself has the keyboard
    // focus, so that item looks like an opened menu; every other element and case goes to the base
    // style unchanged.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // The cast gives null for an option that is not a menu item option, so it is checked
        // before its state is read.
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem chosen(*item);
            chosen.state |= State_Sunken;
            QProxyStyle::drawControl(element, &chosen, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

// Rebuilds the frame's menu bar from the mirrored controls: each Menu control whose parent is not
// itself a Menu becomes a top-level menu, and add_menu_items fills it recursively.
void QtEngine::Impl::rebuild_menus(Mirror& m) {
    QMenuBar* bar = m.main->menuBar();
    // A bar that already holds a MenuBarStyle keeps it on later rebuilds. Parenting the style to
    // the bar ties its lifetime to the bar.
    if (!dynamic_cast<MenuBarStyle*>(bar->style())) {
        auto* style = new MenuBarStyle;
        style->setParent(bar);
        bar->setStyle(style);
    }
    // deleteLater leaves the deletion to the event loop, so a menu whose signal is running at this
    // moment is not destroyed under it.
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar->clear();
    // window_menu and window_list point into the menus just removed. They are reset so that
    // refresh_window_list touches nothing stale until a new Window menu is found.
    m.window_menu = nullptr;
    m.window_list.clear();
    for (auto& [n, v] : m.views) {
        const ControlState& c = v.state;
        if (c.kind != ControlKind::Menu) continue;
        auto parent = m.views.find(c.parent);
        // A Menu whose parent is another Menu is a submenu, added by the recursion instead; a
        // parent of 0, or one not found in views, makes it top-level.
        if (c.parent != 0 && parent != m.views.end() && parent->second.state.kind == ControlKind::Menu) continue;
        QMenu* menu = bar->addMenu(qs(c.text));
        menu->menuAction()->setVisible(!c.hidden);
        menu->setEnabled(!c.disabled);
        add_menu_items(m, menu, n, 0);
        // Only a menu titled exactly "&Window" gets the list of MDI children, rebuilt each time it
        // is about to show.
        if (c.text == "&Window") {
            m.window_menu = menu;
            // The lambda holds only a weak pointer, so a mirror that no longer exists, or is no
            // longer alive, is skipped rather than used.
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, weak = std::weak_ptr<Mirror>(find(*m.window))] {
                if (auto mp = weak.lock(); mp && mp->alive) refresh_window_list(*mp);
            });
        }
    }
}

// Adds every control whose parent number equals parent, recursing into submenus. The depth check
// stops at 9, so a submenu nested more than eight levels below a top-level menu is added empty.
void QtEngine::Impl::add_menu_items(Mirror& m, QMenu* menu, int parent, int depth) {
    if (depth > 8) return;
    auto weak = std::weak_ptr<Mirror>(find(*m.window));
    // Closing a menu refreshes the status zones from the window, replacing the hover text that was
    // shown while items were pointed at.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this, weak] {
        if (auto mp = weak.lock(); mp && mp->alive) refresh_status(*mp);
    });
    for (auto& [n, v] : m.views) {
        const ControlState& c = v.state;
        if (c.parent != parent) continue;
        switch (c.kind) {
            case ControlKind::Separator:
                menu->addSeparator()->setVisible(!c.hidden);
                break;
            case ControlKind::Menu: {
                QMenu* child = menu->addMenu(qs(c.text));
                child->menuAction()->setVisible(!c.hidden);
                child->setEnabled(!c.disabled);
                add_menu_items(m, child, n, depth + 1);
                break;
            }
            case ControlKind::Item: {
                QAction* action = menu->addAction(qs(c.text));
                action->setVisible(!c.hidden);
                action->setEnabled(!c.disabled);
                // The control number is copied into the handler, which posts an Accepted event
                // carrying it.
                const int number = n;
                QObject::connect(action, &QAction::triggered, action, [this, weak, number] {
                    if (auto mp = weak.lock(); mp && mp->alive) post_event(*mp, EventKind::Accepted, number);
                });
                // Hovering puts the item's message in zone 1, the first label; the aboutToHide
                // refresh replaces it again.
                QObject::connect(action, &QAction::hovered, action, [this, weak, message = c.message] {
                    if (auto mp = weak.lock(); mp && mp->alive) show_zone_text(*mp, 1, message);
                });
                break;
            }
            default:
                break;
        }
    }
}

// The actions appended last time are deleted first, so showing the menu repeatedly does not pile
// up entries; with no children, nothing is appended at all.
void QtEngine::Impl::refresh_window_list(Mirror& m) {
    for (auto& a : m.window_list) delete a.data();
    m.window_list.clear();
    if (!m.window_menu || !m.area) return;
    const QList<QMdiSubWindow*> subs = m.area->subWindowList();
    if (subs.isEmpty()) return;
    m.window_list.push_back(m.window_menu->addSeparator());
    int i = 0;
    for (QMdiSubWindow* sub : subs) {
        ++i;
        // Children 1 to 9 get their number as an access key, as in "&3 Title"; from 10 on, the
        // number is plain text.
        const QString text = (i < 10 ? QStringLiteral("&%1 ").arg(i) : QStringLiteral("%1 ").arg(i)) + sub->windowTitle();
        QAction* action = m.window_menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(sub == m.area->activeSubWindow());
        // With QPointers, the handler does nothing if the child or the area has been destroyed
        // since the list was built.
        QPointer<QMdiSubWindow> target = sub;
        QPointer<QMdiArea> area = m.area;
        QObject::connect(action, &QAction::triggered, action, [target, area] {
            if (!target || !area) return;
            // A minimized child is restored first, so choosing it actually shows it.
            if (target->isMinimized()) target->showNormal();
            area->setActiveSubWindow(target);
        });
        m.window_list.push_back(action);
    }
}

// Makes one label per StatusZone. A window that is not the frame gets its own QStatusBar on its
// canvas, made only when it has zones and a canvas.
void QtEngine::Impl::rebuild_status(Mirror& m) {
    if (!m.main && !m.status_bar) {
        if (m.status.empty() || !m.canvas) return;
        m.status_bar = new QStatusBar(m.canvas);
        m.status_bar->setSizeGripEnabled(false);
        m.status_bar->show();
    }
    QStatusBar* bar = m.main ? m.main->statusBar() : m.status_bar.data();
    // A status bar is drawn in the system's colours, whatever the window's own: its text on a
    // black board would not be seen.
    QPalette system = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        system.setColor(r, system.color(r));  // set, so that it is not taken from the window
    }
    bar->setPalette(system);
    bar->setAutoFillBackground(true);
    // Labels from the previous build are deleted before the new ones are made.
    for (auto& z : m.zones) delete z.data();
    m.zones.clear();
    for (const StatusZone& zone : m.status) {
        auto* label = new QLabel(bar);
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // As high empty as with a line of text: the bar, and the window below its controls, keep
        // their height when a text comes (the window's last line would go under the bar).
        label->setText(QStringLiteral("X"));
        label->setMinimumHeight(label->sizeHint().height());
        label->clear();
        // A width of zero or more is converted by to_px_x into a fixed width with no stretch. A
        // negative width stretches with factor 1, sharing the leftover space with other stretching
        // zones.
        if (zone.width >= 0) {
            label->setFixedWidth(to_px_x(zone.width));
            bar->addWidget(label, 0);
        } else {
            label->setMinimumWidth(1);
            bar->addWidget(label, 1);
        }
        m.zones.push_back(label);
    }
}

// Zone i shows the window's shown_status(i + 1), so zones are numbered from 1. In a frame with an
// MDI area, zone 1 instead shows the non-empty focus message of the window from shown_in_frame.
void QtEngine::Impl::refresh_status(Mirror& m) {
    for (std::size_t i = 0; i < m.zones.size(); ++i) {
        if (!m.zones[i]) continue;
        std::string text = m.window->shown_status(static_cast<int>(i) + 1);
        if (i == 0 && m.area)
            if (std::shared_ptr<Mirror> shown = shown_in_frame(m))
                if (std::string message = shown->window->focus_message(); !message.empty()) text = message;
        m.zones[i]->setText(qs(text));
    }
}

// Only live mirrors without status zones of their own are considered. An active floating window is
// returned at once; otherwise the result is the MDI child matching the active subwindow, or null.
std::shared_ptr<qt::Mirror> QtEngine::Impl::shown_in_frame(const Mirror& frame) const {
    // The active floating window comes first: it has the operator's keys.
    QWidget* active_window = QApplication::activeWindow();
    QMdiSubWindow* active_child = frame.area ? frame.area->activeSubWindow() : nullptr;
    std::shared_ptr<Mirror> child_shown;
    std::lock_guard lock(mutex);
    for (auto& [w, other] : mirrors) {
        if (!other->alive || !other->status.empty() || !other->top) continue;
        if (other->kind == WindowKind::Floating && active_window && other->top == active_window) return other;
        if (other->kind == WindowKind::MdiChild && active_child && other->sub == active_child) child_shown = other;
    }
    return child_shown;
}

// Pins the window's own status bar across the bottom of the canvas at its hinted height, and
// raises it above the controls.
void QtEngine::Impl::place_status_bar(Mirror& m) {
    if (!m.status_bar || !m.canvas) return;
    const int height = m.status_bar->sizeHint().height();
    m.status_bar->setGeometry(0, m.canvas->height() - height, m.canvas->width(), height);
    m.status_bar->raise();
}

// Returns the first live Frame mirror that has a main window, or null if there is none.
qt::Mirror* QtEngine::Impl::frame_mirror() const {
    std::lock_guard lock(mutex);
    for (auto& [w, m] : mirrors)
        if (m->kind == WindowKind::Frame && m->alive && m->main) return m.get();
    return nullptr;
}

// A zone number outside 1 to zones.size(), or one whose label is null, is ignored.
void QtEngine::Impl::show_zone_text(Mirror& m, int zone, const std::string& text) {
    if (zone >= 1 && zone <= static_cast<int>(m.zones.size()) && m.zones[zone - 1]) m.zones[zone - 1]->setText(qs(text));
}

}  // namespace zrv
