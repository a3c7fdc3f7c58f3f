import type { Locator } from 'playwright-core'
import { readAs } from '../../src/test/isolation.ts'

// Service text on screen sits between invisible Unicode isolation marks; a
// journey names such a line as the user reads it, with the marks left out.
export { readAs }

// Chooses the option of a select that reads as `text`.
export async function chooseAsRead(select: Locator, text: string): Promise<void> {
  const value = await select.getByRole('option', { name: readAs(text) }).getAttribute('value')
  await select.selectOption(value ?? '')
}
