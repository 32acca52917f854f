#!/usr/bin/python3
"""Presses the main window's four page buttons the way a screen reader does, through the
AT-SPI accessibility bus (their "Toggle" action), and checks that each press brings its
page to the front and runs its activation (the dictionary builds its trees).

Run by tests/app/check-accessibility-under-wm.sh inside a D-Bus session and a virtual
display; needs python3-gi and gir1.2-atspi-2.0. Exit status 0 when every press switched
the page, 1 otherwise.
"""

import sys
import time
import warnings

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

# get_action_name is marked deprecated, but this AT-SPI has no other way to read an
# action's untranslated name.
warnings.filterwarnings('ignore', category=DeprecationWarning)

PAGES = ['用药笔记', '处方模版', '药品字典', '常用药品', '药品字典']


def find_application(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.3)
    return None


def descendants(node):
    out = [node]
    try:
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return out
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            out.extend(descendants(child))
    return out


def has_state(node, state):
    return node.get_state_set().contains(state)


def action_index(node, name):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) == name:
            return i
    return -1


def main():
    app = find_application(sys.argv[1] if len(sys.argv) > 1 else 'Quilmedo')
    if app is None:
        print('FAIL: the program did not appear on the accessibility bus')
        return 1
    nodes = descendants(app)
    buttons = {n.get_name(): n for n in nodes
               if n.get_role() in (Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.PUSH_BUTTON)
               and n.get_name() in PAGES}
    pages = {n.get_name(): n for n in nodes if n.get_role() == Atspi.Role.FILLER and n.get_name() in PAGES}
    failures = 0
    for name in PAGES:
        if name not in buttons or name not in pages:
            print('FAIL: no button or page named %s' % name)
            return 1
    for name in PAGES:
        button = buttons[name]
        index = action_index(button, 'Toggle')
        if index < 0:
            print('FAIL: %s offers no Toggle action' % name)
            failures += 1
            continue
        button.do_action(index)
        end = time.time() + 10
        while time.time() < end:
            if has_state(pages[name], Atspi.StateType.SHOWING) and has_state(button, Atspi.StateType.CHECKED):
                break
            time.sleep(0.1)
        shown = [p for p, node in pages.items() if has_state(node, Atspi.StateType.SHOWING)]
        if shown != [name] or not has_state(button, Atspi.StateType.CHECKED):
            print('FAIL: toggling %s shows %s' % (name, shown or 'no page'))
            failures += 1
        else:
            print('ok: toggling %s brings its page to the front' % name)
        if name == '药品字典':
            trees = [n for n in descendants(pages[name]) if n.get_role() in (Atspi.Role.TREE, Atspi.Role.TREE_TABLE)]
            if not any(t.get_child_count() > 0 for t in trees):
                print('FAIL: the dictionary page came to the front without building its trees')
                failures += 1
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
