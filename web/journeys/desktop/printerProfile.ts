import { waitForText } from './pageActions.ts'
import { setProfileField } from './printingProgram.ts'
import type { Session } from './webDriver.ts'

// Opens a page address in the running application as its router would.
export async function openPath(session: Session, path: string): Promise<void> {
  await session.execute('window.history.pushState({}, "", arguments[0]); window.dispatchEvent(new PopStateEvent("popstate"))', [path])
}

export async function saveReceiptProfile(session: Session, fields: Record<string, string>): Promise<void> {
  await openPath(session, '/settings/printers')
  await waitForText(session, ' detected · ')
  for (const [field, value] of Object.entries(fields)) await setProfileField(session, 'receipt', field, value)
  await session.execute('[...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Save").click()')
  await waitForText(session, 'Receipt printer saved.')
}
