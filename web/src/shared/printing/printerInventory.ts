import { z } from 'zod'
import { callHost } from '../../platform/host/hostBridge.ts'
import { HostCommand } from '../../platform/host/hostCommands.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'

const PrinterListSchema = z.object({
  supported: z.boolean(),
  provider: z.string().nullable().optional(),
  defaultPrinter: z.string().nullable().optional(),
  printers: z.array(z.object({ name: z.string(), isDefault: z.boolean().optional() }).loose()),
})
export type PrinterList = z.output<typeof PrinterListSchema>

const PrinterValidationSchema = z.object({ valid: z.boolean(), printerName: z.string(), message: z.string() })
export type PrinterValidation = z.output<typeof PrinterValidationSchema>

const BrowserPrinters: PrinterList = { supported: false, provider: 'browser', defaultPrinter: null, printers: [] }
export const BrowserValidationText = 'Printer validation is available in the installed Windows app.'

function read<T>(schema: z.ZodType<T>, value: unknown, what: string): T {
  const parsed = schema.safeParse(value)
  if (!parsed.success) throw new Error(`The printer service gave an unreadable ${what}.`)
  return parsed.data
}

export async function listPrinters(): Promise<PrinterList> {
  if (!is_desktop_host()) return structuredClone(BrowserPrinters)
  const reply = await callHost(HostCommand.listPrinters)
  if (!reply.ok) throw new Error(reply.error)
  return read(PrinterListSchema, reply.value, 'printer list')
}

export async function validatePrinter(printerName: string): Promise<PrinterValidation> {
  if (!is_desktop_host()) return { valid: false, printerName: printerName || '', message: BrowserValidationText }
  const reply = await callHost(HostCommand.validatePrinter, { printerName })
  if (!reply.ok) throw new Error(reply.error)
  return read(PrinterValidationSchema, reply.value, 'printer check')
}
