import { SessionStorageKey } from '../platform/storage/storageKeys.ts'
import { installFakeHost, type HostCall, type HostHandler } from '../test/fakeHost.ts'

// What a browser journey asks of the stand-in host, set on the window by an
// init script before the page loads: the printers the host lists.
export interface JourneyHostOptions {
  printers: string[]
}

const OptionsGlobal = 'quillmarJourneyHost'

function requested(): JourneyHostOptions | null {
  const options = (window as unknown as Record<string, unknown>)[OptionsGlobal] as Partial<JourneyHostOptions> | undefined
  return Array.isArray(options?.printers) ? { printers: options.printers.map(String) } : null
}

// A plain browser has no host and so no printer list: a journey that names
// printers gets a host answering as the desktop one does (through the shared
// command contract), with those printers and a spooler that keeps every print.
// Its storage files outlive a reload of the tab, as the host's files outlive
// one of the program's window. Without the request the page stays a plain
// browser page.
function tabStorageHandlers(): Record<string, HostHandler> {
  const stored = sessionStorage.getItem(SessionStorageKey.journeyHostFiles)
  const files = new Map<string, string>(stored === null ? [] : (JSON.parse(stored) as [string, string][]))
  const keep = (): null => {
    sessionStorage.setItem(SessionStorageKey.journeyHostFiles, JSON.stringify([...files]))
    return null
  }
  return {
    quillmar_get_value: ({ key }) => files.get(String(key)) ?? null,
    quillmar_set_value: ({ key, value }) => {
      files.set(String(key), String(value))
      return keep()
    },
    quillmar_remove_value: ({ key }) => {
      files.delete(String(key))
      return keep()
    },
  }
}

export function installJourneyHost(): (() => HostCall[]) | null {
  const options = requested()
  if (options === null) return null
  const { printers } = options
  const host = installFakeHost({
    ...tabStorageHandlers(),
    quillmar_log_event: () => null,
    // A reload within one run keeps the session, as in the program.
    quillmar_consume_startup_reauthentication: () => false,
    quillmar_read_offline_sales: () => ({ sales: [], unreadable: [] }),
    quillmar_backup_offline_sale: () => null,
    quillmar_remove_offline_backup: () => null,
    'plugin:app|version': () => '0.0.0',
    'plugin:updater|check': () => null,
    list_printers: () => ({
      supported: true,
      provider: 'cups',
      defaultPrinter: printers[0] ?? null,
      printers: printers.map((name, index) => ({ name, isDefault: index === 0 })),
    }),
    validate_printer: ({ printerName }) => {
      const found = printers.find((name) => name === printerName)
      return found
        ? { valid: true, printerName: found, message: 'Printer is installed and available' }
        : { valid: false, printerName: String(printerName), message: 'Printer is not present in the current printer list' }
    },
    print_silent: () => ({ status: 'printed', provider: 'cups' }),
  })
  return () => host.calls.filter((call) => call.command === 'print_silent')
}
