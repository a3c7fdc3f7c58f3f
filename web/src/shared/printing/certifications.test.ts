import { describe, expect, it } from 'vitest'
import { withPrintHost } from '../../test/printHost.ts'
import { certificationState, loadCertifications, saveCertification } from './certifications.ts'
import { normalizePrintProfile, normalizePrintProfiles } from './printProfile.ts'
import { profilesStorageKey, ProfileStore } from './profileStore.ts'
import { PrinterValidationMatrix, PrinterValidationUpdatedEvent } from './validationMatrix.ts'

const receipt = normalizePrintProfile({ printerName: 'Receipt' }, 'receipt')
const AllReceiptChecks = { border: true, ruler: true, content: true, feed: true }

const print = withPrintHost()

describe('certifying a configuration', () => {
  it('records a result only against the configuration just printed, with every check ticked', async () => {
    expect(certificationState(receipt, undefined)).toBe('untested')
    await expect(saveCertification(receipt, 'certified', AllReceiptChecks)).rejects.toThrow(
      'Print a new certification page for this configuration before recording its result.',
    )
    const pending = await saveCertification(receipt, 'pending')
    expect(pending).toMatchObject({ status: 'pending', verifiedAt: null, purpose: 'receipt' })
    expect(certificationState(receipt, pending)).toBe('pending')
    await expect(saveCertification(receipt, 'certified', { ...AllReceiptChecks, feed: false })).rejects.toThrow(
      'Complete every physical printer check before certifying this configuration.',
    )
    const certified = await saveCertification(receipt, 'certified', AllReceiptChecks)
    expect(certified).toMatchObject({ status: 'certified', printedAt: pending.printedAt })
    expect(certified.verifiedAt).not.toBeNull()
    expect((await loadCertifications()).receipt?.status).toBe('certified')
    expect(certificationState({ ...receipt, copies: 2 }, certified)).toBe('stale')
    expect(certificationState({ ...receipt, label: 'Front till' }, certified)).toBe('certified')
  })

  it('refuses a result after the printer name changed', async () => {
    await saveCertification(receipt, 'pending')
    await expect(saveCertification({ ...receipt, printerName: 'Kitchen' }, 'certified', AllReceiptChecks)).rejects.toThrow(
      'Print a new certification page',
    )
    await expect(saveCertification(receipt, 'approved')).rejects.toThrow('Unsupported printer certification status: approved')
  })

  it('records a failure without every check', async () => {
    await saveCertification(receipt, 'pending')
    expect((await saveCertification(receipt, 'failed', { border: true })).status).toBe('failed')
  })
})

describe('the validation matrix', () => {
  const profiles = normalizePrintProfiles({ receipt: { printerName: 'Receipt', dpi: 300 } })

  it('prints a scenario with its own page and the saved printer, then records the physical result', async () => {
    const pending = await PrinterValidationMatrix.runScenario('receipt-58-exact', profiles)
    expect(pending).toMatchObject({ status: 'pending', printerName: 'Receipt', provider: 'windows-webview2', error: null })
    expect(pending.operationId).toMatch(/^printer-validation-receipt-58-exact-/)
    const [args] = print.current.prints()
    expect(args).toMatchObject({ printerName: 'Receipt', dpi: 300, renderStrategy: 'exact-media', measureVariableHeight: true })
    expect(String(args.html)).toContain('58 mm exact-media receipt')
    await expect(PrinterValidationMatrix.saveResult('receipt-58-exact', profiles, 'passed', { border: true })).rejects.toThrow(
      'Complete every physical check before passing this validation scenario.',
    )
    const passed = await PrinterValidationMatrix.saveResult('receipt-58-exact', profiles, 'passed', { border: true, ruler: true, content: true, feed: true })
    expect(passed).toMatchObject({ status: 'passed', operationId: pending.operationId, printedAt: pending.printedAt })
    const results = await PrinterValidationMatrix.loadResults()
    expect(PrinterValidationMatrix.scenarioState('receipt-58-exact', profiles, results)).toBe('passed')
    const renamed = normalizePrintProfiles({ receipt: { printerName: 'Kitchen', dpi: 300 } })
    expect(PrinterValidationMatrix.scenarioState('receipt-58-exact', renamed, results)).toBe('stale')
    expect(PrinterValidationMatrix.scenarioState('office-a4-driver', profiles, results)).toBe('untested')
  })

  it('stores a print failure with the error code and action, then passes the error on', async () => {
    print.current.state.printFailure = 'The selected printer is unavailable or offline'
    await expect(PrinterValidationMatrix.runScenario('office-a4-driver', profiles)).rejects.toMatchObject({ code: 'printer-unavailable' })
    const stored = (await PrinterValidationMatrix.loadResults())['office-a4-driver']
    expect(stored).toMatchObject({
      status: 'print-failed',
      error: { code: 'printer-unavailable', message: 'The selected printer is unavailable or offline', action: expect.stringContaining('Check printer power') as unknown },
    })
    await expect(PrinterValidationMatrix.saveResult('office-a4-driver', profiles, 'failed')).rejects.toThrow(
      'Print this validation scenario before recording its physical result.',
    )
  })

  it('serialises its writes so that no result is lost', async () => {
    const updates: number[] = []
    const follow = (event: Event): void => {
      updates.push(Object.keys((event as CustomEvent<{ results: object }>).detail.results).length)
    }
    window.addEventListener(PrinterValidationUpdatedEvent, follow)
    const ids = ['receipt-58-exact', 'receipt-80-exact', 'receipt-a4-condensed', 'label-configured-media', 'office-a4-driver']
    await Promise.all(ids.map((id) => PrinterValidationMatrix.saveResult(id, profiles, 'pending')))
    window.removeEventListener(PrinterValidationUpdatedEvent, follow)
    expect(Object.keys(await PrinterValidationMatrix.loadResults()).sort()).toEqual([...ids].sort())
    expect(updates).toEqual([1, 2, 3, 4, 5])
    await expect(PrinterValidationMatrix.saveResult('kitchen', profiles, 'pending')).rejects.toThrow('Unknown printer validation scenario: kitchen')
    await expect(PrinterValidationMatrix.saveResult('office-a4-driver', profiles, 'done')).rejects.toThrow('Unsupported printer validation status: done')
  })
})

describe('saving profiles', () => {
  it('refuses an unknown purpose and reads a stored set without its wrapper', async () => {
    await expect(ProfileStore.saveProfile('kitchen', {})).rejects.toThrow('Unknown printer profile')
    print.current.files.set(await profilesStorageKey(), JSON.stringify({ label: { copies: 3 } }))
    const loaded = await ProfileStore.loadProfiles()
    expect(loaded.label.copies).toBe(3)
    expect(loaded.receipt.mediaWidthMm).toBe(80)
  })
})
