import { waitFor, type Session } from './webDriver.ts'

// What a user does on the page, done through scripts: WebKitWebDriver's own
// element commands are not needed for forms this small.

export const bodyText = (session: Session): Promise<string> => session.execute<string>('return document.body.innerText')

export function waitForText(session: Session, text: string, what = `"${text}"`): Promise<string> {
  return waitFor(() => bodyText(session), (shown) => shown.includes(text), what)
}

// Types into the field with the placeholder as React sees typing.
export async function fill(session: Session, placeholder: string, value: string): Promise<void> {
  const found = await session.execute<boolean>(
    `const field = [...document.querySelectorAll('input')].find((input) => input.placeholder === arguments[0])
     if (!field) return false
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, arguments[1])
     field.dispatchEvent(new Event('input', { bubbles: true }))
     return true`,
    [placeholder, value],
  )
  if (!found) throw new Error(`no field "${placeholder}"`)
}

// Presses the button with the label once it is enabled (a form may wait for its data first).
export async function press(session: Session, label: string): Promise<void> {
  const pressed = (): Promise<boolean> =>
    session.execute<boolean>(
      `const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === arguments[0] && !b.disabled)
       if (!button) return false
       button.click()
       return true`,
      [label],
    )
  await waitFor(pressed, (found) => found, `an enabled button "${label}"`, 10_000)
}

// Opens the menu under the button with the label and chooses the item whose
// text holds the choice. The menu opens on a pointer press, as a user's click gives it.
export async function chooseFromMenu(session: Session, label: string, choice: string): Promise<void> {
  await session.execute(
    `const trigger = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === arguments[0])
     trigger.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, button: 0, pointerType: 'mouse' }))`,
    [label],
  )
  await waitFor(
    () => session.execute<boolean>('const item = [...document.querySelectorAll("[role=menuitem]")].find((i) => i.textContent.includes(arguments[0])); if (item) item.click(); return !!item', [choice]),
    Boolean,
    `the menu choice "${choice}"`,
  )
}

// A label or option as the user reads it: service texts in it sit between
// invisible isolation marks.
const AsRead = "const asRead = (text) => (text ?? '').replace(/[\\u2066-\\u2069]/g, '');"

// Sets the shown control a label names as React sees a user's change.
export async function setLabelled(session: Session, label: string, value: string): Promise<void> {
  const set = () =>
    session.execute<boolean>(
      `${AsRead}
       const control = [...document.querySelectorAll('input, select, textarea')].find((c) => c.getClientRects().length > 0 && (asRead(c.getAttribute('aria-label')) === arguments[0] || [...(c.labels ?? [])].some((l) => l.textContent.trim() === arguments[0]) || c.closest('label')?.querySelector('.kit-field__label')?.textContent.trim() === arguments[0]))
       if (!control) return false
       const proto = control instanceof HTMLSelectElement ? HTMLSelectElement.prototype : control instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype
       const wanted = control instanceof HTMLSelectElement ? [...control.options].find((o) => asRead(o.textContent.trim()) === arguments[1])?.value : arguments[1]
       if (wanted === undefined) return false
       Object.getOwnPropertyDescriptor(proto, 'value').set.call(control, wanted)
       control.dispatchEvent(new Event(control instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }))
       return true`,
      [label, value],
    )
  await waitFor(set, Boolean, `the field "${label}"`, 10_000)
}

// Presses the button its label names (an icon button, a row's choice).
export const pressLabelled = (session: Session, label: string) =>
  waitFor(() => session.execute<boolean>(`${AsRead} const b = [...document.querySelectorAll('button[aria-label]')].find((b) => asRead(b.getAttribute('aria-label')) === arguments[0]); if (b) b.click(); return !!b`, [label]), Boolean, `the button "${label}"`, 10_000)

// Clicks the first enabled element the selector finds whose text holds the text, once there is one.
export const clickWhere = (session: Session, selector: string, text: string, what = `"${text}" to press`): Promise<boolean> =>
  waitFor(
    () => session.execute<boolean>('const e = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.includes(arguments[1]) && !e.disabled); if (e) e.click(); return !!e', [selector, text]),
    Boolean,
    what,
  )
