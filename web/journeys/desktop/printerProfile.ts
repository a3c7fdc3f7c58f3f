import { waitForText } from './pageActions.ts'
import type { Session } from './webDriver.ts'

// Opens a page address in the running application as its router would.
export async function openPath(session: Session, path: string): Promise<void> {
  await session.execute('window.history.pushState({}, "", arguments[0]); window.dispatchEvent(new PopStateEvent("popstate"))', [path])
}

// Sets a field of the printer panel's receipt card as React sees a user's change.
async function setField(session: Session, field: string, value: string): Promise<void> {
  const found = await session.execute<boolean>(
    `const element = document.getElementById('printer-receipt-' + arguments[0])
     if (!element) return false
     const prototype = element instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype
     Object.getOwnPropertyDescriptor(prototype, 'value').set.call(element, arguments[1])
     element.dispatchEvent(new Event(element instanceof HTMLSelectElement ? 'change' : 'input', { bubbles: true }))
     return true`,
    [field, value],
  )
  if (!found) throw new Error(`no receipt field ${field}`)
}

export async function saveReceiptProfile(session: Session, fields: Record<string, string>): Promise<void> {
  await openPath(session, '/settings/printers')
  await waitForText(session, ' detected · ')
  for (const [field, value] of Object.entries(fields)) await setField(session, field, value)
  await session.execute('[...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Save").click()')
  await waitForText(session, 'Receipt printer saved.')
}
