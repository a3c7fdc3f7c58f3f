import type { Locator } from 'playwright-core'

// After a write whose reply was cut: the browser may have sent it again on its
// own and heard the answer (the dialog closes), or the page shows it as not
// confirmed, locked, with the retry, which is pressed once.
export async function retryIfUnconfirmed(dialog: Locator): Promise<void> {
  const retry = dialog.getByRole('button', { name: 'Retry' })
  await Promise.race([retry.waitFor(), dialog.waitFor({ state: 'detached' })])
  if (!(await retry.isVisible())) return
  await dialog.getByText('pressing it will not record it twice', { exact: false }).waitFor()
  await retry.click()
  await dialog.waitFor({ state: 'detached' })
}
