"""What the AT-SPI tests share: finding the program on the accessibility bus, walking its
tree and naming roles."""

import time

import pyatspi


def role_name(node):
    """The role's name as pyatspi's own table spells it, the same with every at-spi2-core
    (2.56 calls a push button "button", where 2.46 says "push button")."""
    return pyatspi.role.ROLE_NAMES.get(node.getRole(), node.getRoleName())


def walk(node):
    """The node and everything below it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_app(name, deadline):
    """The application called `name` once it shows a window, or None at `deadline`."""
    while time.monotonic() <= deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None
