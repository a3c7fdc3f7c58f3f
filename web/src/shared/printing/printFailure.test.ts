import { describe, expect, it } from 'vitest'
import { PrintFailureTexts } from '../../test/hostContract.ts'
import { classifyPrintFailure } from './printFailure.ts'

describe('classifying the host print failures', () => {
  it.each(PrintFailureTexts.map((failure) => [failure.text, failure] as const))('"%s"', (_text, failure) => {
    const message = failure.match === 'prefix' ? `${failure.text}the printer said no` : failure.text
    expect(classifyPrintFailure(new Error(message), failure.stage).code).toBe(failure.code)
  })

  it.each([
    ['WebView2 direct printing timed out after 20 seconds', 'submitting', { code: 'outcome-unknown', retryable: false, autoRetryable: false, duplicateRisk: true, action: 'Check the Windows print queue and physical paper before trying again to avoid a duplicate print.' }],
    ['Printer is not present in the current Windows printer list', 'validating-printer', { code: 'printer-unavailable', retryable: true, duplicateRisk: false, action: 'Check printer power, connection, paper, and the Windows queue, then retry the original print action.' }],
    ['Printing is unavailable on this platform', 'submitting', { code: 'unsupported', retryable: false, action: 'Use the installed Windows application or the browser print dialog.' }],
    ['Inject receipt HTML: gone', 'submitting', { code: 'render-host-failed', retryable: true, autoRetryable: true, action: 'Quillmar can safely retry because the job failed before submission to Windows.' }],
    ['Open ESC/POS printer: no queue', 'submitting', { code: 'spooler-failed', duplicateRisk: true, action: 'Check the Windows print queue before retrying because submission could not be confirmed.' }],
    ['The dialog could not open', 'browser-dialog', { code: 'preparation-failed', retryable: true, duplicateRisk: false, action: 'Correct the reported problem and retry the original print action.' }],
  ])('%s at %s', (message, stage, expected) => {
    expect(classifyPrintFailure(message, stage)).toMatchObject({ message, ...expected })
  })

  it('cuts the message to 500 characters and names an empty failure', () => {
    expect(classifyPrintFailure('x'.repeat(700), 'submitting').message).toHaveLength(500)
    expect(classifyPrintFailure(undefined, 'submitting').message).toBe('Unknown printing error')
  })
})
