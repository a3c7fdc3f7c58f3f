import { z } from 'zod'
import { endpoint } from '../../../platform/api/endpoint.ts'
import { withoutMargins } from '../services/marginVisibility.ts'

export const NoReplyText = 'I apologize, but I was unable to generate a response. Please try again.'
export const ChatFailureText = 'Sorry, I encountered an error while trying to process your request. Please try again.'

export interface ChatMessage {
  sender: 'user' | 'ai'
  text: string
}

export interface ReportPageContext {
  page: string
  title: string
  view: string
  filters: Record<string, unknown>
  columns: { key: string; header: string; mobileLabel?: string; sortable?: boolean }[]
  rows: readonly unknown[]
  totals: Record<string, unknown>
  displayMetrics: Record<string, unknown>
  relatedData?: Record<string, unknown>
  selectedContext?: unknown
  metadata: { rowCount: number; generatedAt: string; canViewSalesMargin: boolean; notes?: string }
}

const Reply = z.preprocess(
  (value) => value ?? {},
  z.looseObject({ reply: z.string().nullish(), summary: z.unknown().optional(), data: z.looseObject({ reply: z.string().nullish(), summary: z.unknown().optional() }).nullish() }),
)

type AnalystPath = '/ai/chat' | '/ai/chat/transactions'
const analyst = (path: AnalystPath) => endpoint({ method: 'POST', safety: 'plain', path, reply: Reply, label: 'Ask AI Analyst', read: 'envelope', options: { restartSetup: false } })
const Analysts: Record<AnalystPath, ReturnType<typeof analyst>> = { '/ai/chat': analyst('/ai/chat'), '/ai/chat/transactions': analyst('/ai/chat/transactions') }

// Plain values for the service: dates as ISO text, sort helpers dropped.
function plain(value: unknown): unknown {
  if (value instanceof Date) return value.toISOString()
  if (Array.isArray(value)) return value.map(plain)
  if (value === null || typeof value !== 'object') return value
  return Object.fromEntries(Object.entries(value).filter(([key]) => key !== '_sortKey').map(([key, member]) => [key, plain(member)]))
}

export const preparedContext = (context: ReportPageContext): unknown => {
  const clean = plain(context)
  return context.metadata.canViewSalesMargin ? clean : withoutMargins(clean)
}

// The key of what the previous answer's summary describes.
export const contextKey = (context: ReportPageContext): string =>
  JSON.stringify([context.page, context.view, context.filters, context.selectedContext, context.displayMetrics, context.metadata.rowCount, Object.keys(context.relatedData ?? {})])

export async function askAnalyst(path: AnalystPath, body: Record<string, unknown>): Promise<{ reply: string; summary: unknown }> {
  const reply = await Analysts[path]({ body })
  const text = reply.reply ?? reply.data?.reply
  return { reply: text && text !== '' ? text : NoReplyText, summary: reply.summary ?? reply.data?.summary ?? null }
}

const escapeHtml = (text: string): string =>
  text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;').replaceAll("'", '&#39;')

export function chatHistoryDocument(messages: readonly ChatMessage[]): string {
  const items = messages
    .map((message) => `<div class="m"><strong>${message.sender === 'user' ? 'You' : 'AI Analyst'}</strong><p>${escapeHtml(message.text).replaceAll('\n', '<br>')}</p></div>`)
    .join('')
  return `<!doctype html><html><head><title>AI Analyst Chat History</title><style>body{font-family:Arial,sans-serif;font-size:12px;margin:16px}.m{margin-bottom:12px}</style></head><body><h1>Quillmar AI Analyst Report Analysis</h1>${items}</body></html>`
}

export const PanelWidth = { initial: 420, min: 320, max: 800 }

export const generalChat = (message: string, history: ChatMessage[], summary: unknown, pageContext: unknown) => askAnalyst('/ai/chat', { message, history, summary, pageContext })
