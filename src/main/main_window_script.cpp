/*
 * Holds the JavaScript that gives the main window its own context menu and key handling. The
 * script is one function that calls itself, so its helpers stay out of the page's global scope,
 * and its listeners share a single variable, menu, which is null while no menu is open. A right
 * click goes to openMenu, which drops an old menu, builds the new one through addItem and then
 * places it. Outside presses, Escape, loss of focus and scrolling lead to closeMenu, which does
 * nothing when no menu is open.
 */
#include "main/main_window_script.h"

namespace quillmar {

// The raw string ends at the first )js", so the script must not contain that sequence. openMenu
// sets menu before it calls addItem, which appends to it, and measures the box only once it is in
// the document, since it has no size before. In a window 800 pixels wide, a box 140 wide opened at
// x = 750 would end at 890, so it moves to 800 - 140 - 8 = 652. An item closes the menu before its
// action runs, which keeps the menu's own text out of Select All.
const std::string_view MAIN_WINDOW_SCRIPT = R"js((function () {
  var menu = null;

  function closeMenu() {
    if (!menu) return;
    menu.remove();
    menu = null;
  }

  // Capture phase: runs before the page's own key handlers. The key text is
  // compared exactly, so a lower-case letter does not match.
  document.addEventListener('keydown', function (event) {
    var key = event.key;
    var blocked = key === 'F12' ||
      (event.ctrlKey && event.shiftKey && (key === 'I' || key === 'J' || key === 'C')) ||
      (event.ctrlKey && key === 'U');
    if (blocked) {
      event.preventDefault();
      event.stopPropagation();
    }
  }, true);

  function addItem(label, enabled, action) {
    var item = document.createElement('div');
    item.textContent = label;
    item.style.padding = '7px 16px';
    item.style.cursor = enabled ? 'pointer' : 'default';
    item.style.color = enabled ? '#111' : '#aaa';
    if (enabled) {
      item.addEventListener('mouseenter', function () { item.style.background = '#f0f0f0'; });
      item.addEventListener('mouseleave', function () { item.style.background = ''; });
      // On the press, not the click, so the selection and focus stay put.
      item.addEventListener('mousedown', function (event) {
        event.preventDefault();
        event.stopPropagation();
        closeMenu();
        action();
      });
    }
    menu.appendChild(item);
  }

  function selectAll() {
    var focused = document.activeElement;
    if (focused && (focused.tagName === 'INPUT' || focused.tagName === 'TEXTAREA')) {
      focused.select();
      return;
    }
    var range = document.createRange();
    range.selectNodeContents(document.body);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  function openMenu(x, y) {
    closeMenu();
    var hasSelection = window.getSelection().toString().length > 0;
    menu = document.createElement('div');
    menu.id = '__ctx_menu__';
    var style = menu.style;
    style.position = 'fixed';
    style.left = x + 'px';
    style.top = y + 'px';
    style.background = '#fff';
    style.border = '1px solid #ccc';
    style.borderRadius = '6px';
    style.boxShadow = '0 4px 12px rgba(0,0,0,0.15)';
    style.padding = '4px 0';
    style.zIndex = '2147483647';
    style.fontFamily = 'system-ui, sans-serif';
    style.fontSize = '14px';
    style.minWidth = '130px';
    style.userSelect = 'none';
    style.webkitUserSelect = 'none';
    addItem('Copy', hasSelection, function () { document.execCommand('copy'); });
    addItem('Select All', true, selectAll);
    document.body.appendChild(menu);

    // Keep it inside the viewport, 8 pixels from an edge it would cross.
    var box = menu.getBoundingClientRect();
    if (box.right > window.innerWidth) style.left = (window.innerWidth - box.width - 8) + 'px';
    if (box.bottom > window.innerHeight) style.top = (window.innerHeight - box.height - 8) + 'px';
  }

  // The page's own handlers still see the event: only the default is cancelled.
  document.addEventListener('contextmenu', function (event) {
    event.preventDefault();
    openMenu(event.clientX, event.clientY);
  }, true);

  document.addEventListener('mousedown', function (event) {
    if (menu && !menu.contains(event.target)) closeMenu();
  }, true);
  document.addEventListener('keydown', function (event) {
    if (event.key === 'Escape') closeMenu();
  }, true);
  window.addEventListener('blur', closeMenu);
  window.addEventListener('scroll', closeMenu, true);
})();
)js";

} // namespace quillmar
