import { describe, expect, it, vi } from 'vitest'
import { withPrintHost } from '../../test/printHost.ts'
import { OfficePrinterQuestion } from './officePrinterQuestion.ts'
import { PrintDispatcher } from './printDispatcher.ts'
import { PrintOperationalError } from './printFailure.ts'
import { MaxPrintJobs, PrintJobHistory, PrintJobUpdatedEvent, type PrintJobRecord } from './printJobHistory.ts'
import { normalizePrintProfile } from './printProfile.ts'
import { ProfileStore } from './profileStore.ts'


const Receipt = '<html><head></head><body><p>receipt</p></body></html>'
const receiptProfile = (changes: Record<string, unknown> = {}) => normalizePrintProfile(changes, 'receipt')

async function settledJob(operationId: string): Promise<PrintJobRecord> {
  return vi.waitFor(async () => {
    const job = (await PrintJobHistory.listJobs()).find((entry) => entry.operationId === operationId)
    if (!job?.completedAt) throw new Error('not settled yet')
    return job
  })
}

const print = withPrintHost()

describe('printing through the host', () => {
  it('sends every argument from the prepared profile', async () => {
    await ProfileStore.saveProfile('receipt', { printerName: 'Receipt', copies: 2, printProvider: 'escpos', escPosFeedLines: 6 })
    const reply = await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'print-1', measureVariableHeight: true })
    expect(reply).toEqual({ status: 'printed', provider: 'windows-webview2', operationId: 'print-1', attempts: 1 })
    const [args] = print.current.prints()
    expect(Object.keys(args)).toEqual([
      'html', 'operationId', 'printerName', 'copies', 'printProvider', 'purpose', 'dpi', 'printableWidthMm',
      'escPosCut', 'escPosFeedLines', 'renderStrategy', 'orientation', 'measureVariableHeight', 'minimumHeightMm',
    ])
    expect(args).toMatchObject({
      operationId: 'print-1', printerName: 'Receipt', copies: 2, printProvider: 'escpos', purpose: 'receipt', dpi: 203,
      printableWidthMm: 72, escPosCut: true, escPosFeedLines: 6, renderStrategy: 'driver-form', orientation: 'portrait',
      measureVariableHeight: true, minimumHeightMm: 0,
    })
    expect(String(args.html)).toContain('size: 80mm auto')
  })

  it('sends no printer name for the system default and skips the printer check', async () => {
    await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'print-2' })
    expect(print.current.prints()[0]).toMatchObject({ printerName: null, purpose: 'receipt' })
    expect(print.current.count('validate_printer')).toBe(0)
  })

  // The system's default printer of a till is its receipt roll: a page-size
  // document with no office printer set asks for one.
  it.each([
    { answer: 'Office', printed: [{ printerName: 'Office', purpose: 'office', measureVariableHeight: false }], kept: 'Office' },
    { answer: null, printed: [], kept: '' },
  ])('with no office printer set asks which printer; answered $answer', async ({ answer, printed, kept }) => {
    const asked: string[][] = []
    const stop = OfficePrinterQuestion.subscribe((ask) => {
      if (!ask) return
      asked.push(ask.printers.map((printer) => printer.name))
      ask.answer(answer)
    })
    const printing = PrintDispatcher.printHtml({ html: Receipt, purpose: 'office', operationId: 'print-a4' })
    if (answer === null) await expect(printing).rejects.toThrow('No printer was chosen for this document. Choose the office printer in Settings › Printers, then print again.')
    else await printing
    expect(asked).toEqual([['Receipt', 'Office']])
    expect(print.current.prints()).toMatchObject(printed)
    expect((await ProfileStore.loadProfiles()).office.printerName).toBe(kept)
    if (answer !== null) {
      await PrintDispatcher.printHtml({ html: Receipt, purpose: 'office', operationId: 'print-a4-again' })
      expect(asked).toHaveLength(1)
      expect(print.current.prints()[1]).toMatchObject({ printerName: 'Office' })
    }
    stop()
  })

  it('prints once for two requests with the same operation id', async () => {
    const prepared = await PrintDispatcher.prepareHtml({ html: Receipt, purpose: 'receipt', operationId: 'same' })
    const [first, second] = await Promise.all([
      PrintDispatcher.printPrepared(prepared, 'receipt', 'same'),
      PrintDispatcher.printPrepared(prepared, 'receipt', 'same'),
    ])
    expect(second).toBe(first)
    expect(print.current.prints()).toHaveLength(1)
  })

  it('asks the host about a valid printer once while its answer is fresh', async () => {
    const profileOverride = receiptProfile({ printerName: 'receipt ' })
    await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'a', profileOverride })
    await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'b', profileOverride })
    expect(print.current.count('validate_printer')).toBe(1)
    vi.spyOn(Date, 'now').mockReturnValue(Date.now() + 300_001)
    await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'c', profileOverride })
    expect(print.current.count('validate_printer')).toBe(2)
  })

  it('fails a missing printer at the check, records it, and asks again next time', async () => {
    const profileOverride = receiptProfile({ printerName: 'Gone' })
    const failed = PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'missing', profileOverride })
    await expect(failed).rejects.toMatchObject({
      name: 'PrintOperationalError',
      code: 'printer-unavailable',
      message: 'Printer is not present in the current Windows printer list',
      operationId: 'missing',
      attempts: 1,
    })
    expect(print.current.prints()).toHaveLength(0)
    expect(await settledJob('missing')).toMatchObject({ status: 'failed', stage: 'validating-printer', error: { code: 'printer-unavailable' } })
    await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'again', profileOverride }).catch(() => undefined)
    expect(print.current.count('validate_printer')).toBe(2)
  })

  it('turns a host time-out into an unknown outcome without a retry', async () => {
    print.current.state.printFailure = 'WebView2 direct printing timed out after 20 seconds'
    const error = await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'slow' }).catch((caught: unknown) => caught)
    expect(error).toBeInstanceOf(PrintOperationalError)
    expect(error).toMatchObject({ code: 'outcome-unknown', autoRetryable: false, duplicateRisk: true })
    expect(print.current.prints()).toHaveLength(1)
    expect(await settledJob('slow')).toMatchObject({ status: 'outcome-unknown', stage: 'submitting', attempts: 1 })
  })

  it('records the job through its stages in order', async () => {
    const seen: string[] = []
    const follow = (event: Event): void => {
      const job = (event as CustomEvent<{ jobs: PrintJobRecord[] }>).detail.jobs.find((entry) => entry.operationId === 'staged')
      if (job) seen.push(`${job.status}/${job.stage}`)
    }
    window.addEventListener(PrintJobUpdatedEvent, follow)
    await PrintDispatcher.printHtml({ html: Receipt, purpose: 'receipt', operationId: 'staged', profileOverride: receiptProfile({ printerName: 'Receipt' }) })
    const job = await settledJob('staged')
    window.removeEventListener(PrintJobUpdatedEvent, follow)
    expect(seen).toEqual(['preparing/preparing', 'validating/validating-printer', 'submitting/submitting', 'accepted/completed'])
    expect(job).toMatchObject({ provider: 'windows-webview2', printerName: 'Receipt', mediaWidthMm: 80, mediaHeightMm: null, error: null })
  })
})

describe('the print job history', () => {
  it('keeps the newest 50 jobs and one record per operation id', async () => {
    const job = (operationId: string) => ({
      operationId, purpose: 'receipt' as const, provider: 'webview2', printerName: 'Windows default',
      profileFingerprint: 'print-v1-00000000', renderStrategy: 'driver-form' as const, mediaWidthMm: 80, mediaHeightMm: null,
    })
    await Promise.all(Array.from({ length: 55 }, (_, index) => PrintJobHistory.beginJob(job(`job-${String(index)}`))))
    await PrintJobHistory.beginJob(job('job-54'))
    const jobs = await PrintJobHistory.listJobs()
    expect(jobs).toHaveLength(MaxPrintJobs)
    expect(jobs[0].operationId).toBe('job-54')
    expect(jobs.filter((entry) => entry.operationId === 'job-54')).toHaveLength(1)
    expect(jobs.at(-1)?.operationId).toBe('job-5')
    expect(await PrintJobHistory.updateJob('nowhere', { attempts: 1 })).toBeNull()
  })

  it('marks a browser dialog and an unsupported host apart from an accepted job', async () => {
    const base = { purpose: 'receipt' as const, provider: 'webview2', printerName: 'x', profileFingerprint: 'f', renderStrategy: 'driver-form' as const, mediaWidthMm: 80, mediaHeightMm: null }
    await PrintJobHistory.beginJob({ ...base, operationId: 'dialog' })
    await PrintJobHistory.beginJob({ ...base, operationId: 'none' })
    expect(await PrintJobHistory.completeJob('dialog', { status: 'printed', provider: 'browser-dialog' }, 1)).toMatchObject({ status: 'dialog-closed' })
    expect(await PrintJobHistory.completeJob('none', { status: 'unsupported', provider: 'windows-webview2' }, 1)).toMatchObject({ status: 'unsupported' })
  })
})
