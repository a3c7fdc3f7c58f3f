import type { Page } from 'playwright-core'

// Approves an asked-for action at the till with the fake's supervisor.
export async function approveInPlace(page: Page, action: string): Promise<void> {
  await page.getByRole('dialog', { name: 'Approval Required' }).getByRole('button', { name: /Approve Now/ }).click()
  await page.getByText(`Enter the credentials of an authorised user to approve the ${action}.`).waitFor()
  await page.getByLabel('Username').fill('supervisor')
  await page.getByLabel('Password').fill('approve-41')
  await page.getByRole('button', { name: 'Approve' }).click()
  await page.getByText('Approved by Ada Supervisor.').waitFor()
  await page.getByRole('button', { name: 'Continue' }).click()
}
