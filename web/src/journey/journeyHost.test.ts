import { afterEach, describe, expect, it } from 'vitest'
import { is_desktop_host } from '../platform/runtime/runtime.ts'
import { NativeStorageService } from '../platform/storage/nativeStorageService.ts'
import { PrintDispatcher } from '../shared/printing/printDispatcher.ts'
import { receiptPrinterProblem } from '../shared/printing/receipts/receiptPrinter.ts'
import { installJourneyHost } from './journeyHost.ts'

const ask = (printers: string[]): void => {
  Object.assign(window, { quillmarJourneyHost: { printers } })
}

describe('the journey page standing in for the desktop host', () => {
  afterEach(() => {
    Reflect.deleteProperty(window, 'quillmarJourneyHost')
    Reflect.deleteProperty(window, '__QUILLMAR_INTERNALS__')
    sessionStorage.clear()
    PrintDispatcher.clearRuntimeCaches()
  })

  it('leaves a page that asked for nothing a plain browser page', () => {
    expect(installJourneyHost()).toBeNull()
    expect(is_desktop_host()).toBe(false)
  })

  it.each([
    { printers: [], problem: 'No printer is set up on this computer. Connect the receipt printer, then print again.' },
    { printers: ['Till Receipt'], problem: null },
  ])('lists $printers as the computer\'s printers', async ({ printers, problem }) => {
    ask(printers)
    const prints = installJourneyHost()
    expect(is_desktop_host()).toBe(true)
    expect(await receiptPrinterProblem('thermal')).toBe(problem)
    expect(prints?.()).toEqual([])
  })

  it('keeps every silent print, and its storage files through a reload of the tab', async () => {
    ask(['Till Receipt'])
    const prints = installJourneyHost()
    await PrintDispatcher.printHtml({ html: '<p>R-1001</p>', purpose: 'receipt', operationId: 'journey-print' })
    expect(prints?.().map((call) => call.args.operationId)).toEqual(['journey-print'])
    await NativeStorageService.setItem('deviceId', 'till-1')

    Reflect.deleteProperty(window, '__QUILLMAR_INTERNALS__')
    installJourneyHost()
    expect(await NativeStorageService.getItem('deviceId')).toBe('till-1')
  })
})
