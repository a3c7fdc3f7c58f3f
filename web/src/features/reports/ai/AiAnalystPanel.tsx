import { useRef, useState, type PointerEvent } from 'react'
import { AiReply } from './AiReply.tsx'
import { printReport } from '../services/reportPrint.ts'
import { ChatFailureText, chatHistoryDocument, contextKey, PanelWidth, preparedContext, type ChatMessage, type ReportPageContext } from './aiChat.ts'

const Suggestions = ['Generate an Executive Summary of this report', 'Identify the Key Performance Indicator in this report', 'What are the important metrics to note in this report']

interface AiAnalystPanelProps {
  onClose: () => void
  onWidth: (width: number) => void
  emptyText: string
  // May first gather related data (a journal's items) for the question.
  context: () => ReportPageContext | Promise<ReportPageContext>
  send: (message: string, history: ChatMessage[], summary: unknown, context: unknown) => Promise<{ reply: string; summary: unknown }>
}

export function AiAnalystPanel({ onClose, onWidth, emptyText, context, send }: AiAnalystPanelProps) {
  const [messages, setMessages] = useState<ChatMessage[]>([])
  const [input, setInput] = useState('')
  const [thinking, setThinking] = useState(false)
  const [width, setWidth] = useState(PanelWidth.initial)
  const summary = useRef<{ key: string; value: unknown } | null>(null)

  const ask = async (question: string) => {
    if (question.trim() === '' || thinking) return
    const history = messages
    setMessages([...history, { sender: 'user', text: question }])
    setInput('')
    setThinking(true)
    try {
      const current = await context()
      const key = contextKey(current)
      const answer = await send(question, history, summary.current?.key === key ? summary.current.value : null, preparedContext(current))
      summary.current = { key, value: answer.summary }
      setMessages((all) => [...all, { sender: 'ai', text: answer.reply }])
    } catch {
      setMessages((all) => [...all, { sender: 'ai', text: ChatFailureText }])
    } finally {
      setThinking(false)
    }
  }

  const resize = (event: PointerEvent<HTMLDivElement>) => {
    const startX = event.clientX
    const startWidth = width
    const move = (moved: globalThis.PointerEvent) => {
      const next = Math.min(PanelWidth.max, Math.max(PanelWidth.min, startWidth + startX - moved.clientX))
      setWidth(next)
      onWidth(next)
    }
    const up = () => {
      window.removeEventListener('pointermove', move)
      window.removeEventListener('pointerup', up)
    }
    window.addEventListener('pointermove', move)
    window.addEventListener('pointerup', up)
  }

  const download = () => {
    void printReport(chatHistoryDocument(messages))
  }

  return (
    <aside className="ai-panel" style={{ width }} aria-label="AI Analyst">
      <div className="ai-resize" onPointerDown={resize} role="separator" aria-orientation="vertical" />
      <div className="ai-head">
        <h2>AI Analyst</h2>
        <button type="button" className="dp-icon-button" aria-label="Close AI Analyst" onClick={onClose}>×</button>
      </div>
      <div className="ai-messages">
        {messages.length === 0 && (
          <>
            <p>{emptyText}</p>
            {Suggestions.map((suggestion) => (
              <button key={suggestion} type="button" className="kit-button" onClick={() => void ask(suggestion)}>{suggestion}</button>
            ))}
          </>
        )}
        {messages.map((message, index) => (
          <div key={index} className={`ai-message ${message.sender}`}>
            {message.sender === 'ai' ? <AiReply text={message.text} /> : <p>{message.text}</p>}
          </div>
        ))}
        {thinking && <p className="ai-thinking">Thinking...</p>}
      </div>
      <div className="ai-input">
        <input
          value={input}
          placeholder="Ask AI..."
          onChange={(event) => { setInput(event.target.value) }}
          onKeyDown={(event) => { if (event.key === 'Enter') void ask(input) }}
        />
        {messages.length > 0 && <button type="button" className="kit-button" onClick={download}>Download Analysis as PDF</button>}
      </div>
    </aside>
  )
}
