import { readFile } from 'node:fs/promises'
import { createRequire } from 'node:module'
import type { Page } from 'playwright-core'

const AxeSource = readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8')

interface AxeResult {
  violations: { id: string; impact: string | null; help: string; nodes: { target: unknown[]; html: string; failureSummary?: string }[] }[]
}

// The serious and critical accessibility violations axe finds on the page as it stands.
export async function accessibilityProblems(page: Page): Promise<string[]> {
  // Evaluated rather than added as a script: the page's policy refuses inline scripts.
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(await AxeSource)
  // Colours are judged as they stand still: the rotating header line between its fades, no transition under way.
  await page.addStyleTag({ content: '*, *::before, *::after { transition: none !important; animation: none !important; }' })
  await page.waitForFunction(() => document.querySelector('.promo-line.fading') === null)
  // Behind an open dialog the page is inert and dimmed: the dialog is what the user reads.
  const result = await page.evaluate(() => {
    const dialogs = document.querySelectorAll('[role="dialog"], [role="alertdialog"]')
    const axe = (window as unknown as { axe: { run: (context: Element | Document) => Promise<AxeResult> } }).axe
    return axe.run(dialogs.length > 0 ? dialogs[dialogs.length - 1] : document)
  })
  return result.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.id}: ${violation.help} (${violation.nodes.map((node) => `${node.html.slice(0, 120)} ${node.failureSummary ?? ''}`).join('; ')})`)
}
