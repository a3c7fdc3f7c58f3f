import { afterEach, beforeEach, vi } from 'vitest'
import { PrintDispatcher } from '../shared/printing/printDispatcher.ts'
import { PrintJobHistory } from '../shared/printing/printJobHistory.ts'
import { ProfileStore } from '../shared/printing/profileStore.ts'
import { HostFailure, installFakeHost, storageHandlers, type HostHandler } from './fakeHost.ts'

export interface PrintHostOptions {
  printers?: string[]
  defaultPrinter?: string | null
  // The text print_silent fails with, if any.
  printFailure?: string | null
  // The text list_printers fails with, if any.
  listFailure?: string | null
  provider?: string
  status?: 'printed' | 'unsupported'
}

// A desktop host with storage files, a printer list and a spooler that
// records every print_silent call.
export function installPrintHost(options: PrintHostOptions = {}) {
  const files = new Map<string, string>()
  const state = {
    printFailure: options.printFailure ?? null,
    printers: options.printers ?? ['Receipt', 'Office'],
    status: options.status ?? 'printed',
    provider: options.provider ?? 'windows-webview2',
  }
  const handlers: Record<string, HostHandler> = {
    ...storageHandlers(files),
    quillmar_log_event: () => null,
    list_printers: () => {
      if (options.listFailure) throw new HostFailure(options.listFailure)
      return {
      supported: true,
      provider: 'windows-spooler',
      defaultPrinter: options.defaultPrinter ?? null,
      printers: state.printers.map((name) => ({ name, isDefault: name === options.defaultPrinter })),
      }
    },
    validate_printer: ({ printerName }) => {
      const wanted = String(printerName).trim()
      if (wanted === '') return { valid: false, printerName: '', message: 'Select a printer first' }
      const found = state.printers.find((name) => name.toLowerCase() === wanted.toLowerCase())
      return found
        ? { valid: true, printerName: found, message: 'Printer is installed and available to Windows' }
        : { valid: false, printerName: wanted, message: 'Printer is not present in the current Windows printer list' }
    },
    print_silent: () => {
      if (state.printFailure) throw new HostFailure(state.printFailure)
      return { status: state.status, provider: state.provider }
    },
  }
  const host = installFakeHost(handlers)
  return {
    ...host,
    files,
    state,
    prints: () => host.calls.filter((call) => call.command === 'print_silent').map((call) => call.args),
    count: (command: string) => host.calls.filter((call) => call.command === command).length,
  }
}

export type PrintHost = ReturnType<typeof installPrintHost>

// Each test of the file gets a fresh print host, quiet logs and empty print caches.
export function withPrintHost(): { current: PrintHost } {
  const holder = {} as { current: PrintHost }
  beforeEach(() => {
    for (const level of ['info', 'warn', 'error'] as const) vi.spyOn(console, level).mockImplementation(() => undefined)
    holder.current = installPrintHost()
  })
  afterEach(async () => {
    // History writes still under way would otherwise outlive the test's host.
    await PrintJobHistory.settled()
    holder.current.remove()
    ProfileStore.clearProfileCache()
    PrintDispatcher.clearRuntimeCaches()
    vi.restoreAllMocks()
  })
  return holder
}
