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
