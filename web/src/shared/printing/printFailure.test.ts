import { afterEach, describe, expect, it, vi } from 'vitest'
import { PrintFailureTexts } from '../../test/hostContract.ts'
import { onPlatform } from '../../test/platform.ts'
import { classifyPrintFailure } from './printFailure.ts'

describe('classifying the host print failures', () => {
  afterEach(() => {
    vi.restoreAllMocks()
  })

  it.each(PrintFailureTexts.map((failure) => [failure.text, failure] as const))('"%s"', (_text, failure) => {
    const message = failure.match === 'prefix' ? `${failure.text}the printer said no` : failure.text
    expect(classifyPrintFailure(new Error(message), failure.stage).code).toBe(failure.code)
  })

  // The page's own advice names the print system of the machine; the host's text stays as it came.
  it.each([
    ['WebView2 direct printing timed out after 20 seconds', 'submitting', { code: 'outcome-unknown', retryable: false, autoRetryable: false, duplicateRisk: true }, 'Check the Windows print queue and physical paper before trying again to avoid a duplicate print.', 'Check the print queue and physical paper before trying again to avoid a duplicate print.'],
    ['Printer is not present in the current Windows printer list', 'validating-printer', { code: 'printer-unavailable', retryable: true, duplicateRisk: false }, 'Check printer power, connection, paper, and the Windows queue, then retry the original print action.', 'Check printer power, connection, paper, and the print queue, then retry the original print action.'],
    ['Printing is unavailable on this platform', 'submitting', { code: 'unsupported', retryable: false }, 'Use the installed Windows application or the browser print dialog.', 'Use the installed Quillmar program or the browser print dialog.'],
    ['Inject receipt HTML: gone', 'submitting', { code: 'render-host-failed', retryable: true, autoRetryable: true }, 'Quillmar can safely retry because the job failed before submission to Windows.', 'Quillmar can safely retry because the job failed before it reached the print system.'],
    ['Open ESC/POS printer: no queue', 'submitting', { code: 'spooler-failed', duplicateRisk: true }, 'Check the Windows print queue before retrying because submission could not be confirmed.', 'Check the print queue before retrying because submission could not be confirmed.'],
    ['The dialog could not open', 'browser-dialog', { code: 'preparation-failed', retryable: true, duplicateRisk: false }, 'Correct the reported problem and retry the original print action.', 'Correct the reported problem and retry the original print action.'],
  ] as const)('%s at %s', (message, stage, expected, windows, linux) => {
    onPlatform('windows')
    expect(classifyPrintFailure(message, stage)).toMatchObject({ message, ...expected, action: windows })
    onPlatform('linux')
    expect(classifyPrintFailure(message, stage)).toMatchObject({ message, ...expected, action: linux })
  })

  it('cuts the message to 500 characters and names an empty failure', () => {
    expect(classifyPrintFailure('x'.repeat(700), 'submitting').message).toHaveLength(500)
    expect(classifyPrintFailure(undefined, 'submitting').message).toBe('Unknown printing error')
  })
})
