import { useState } from 'react'
import { Link } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { salesSummaryResult } from '../services/aiSalesSummary.ts'

const today = (): string => {
  const now = new Date()
  return `${String(now.getFullYear())}-${String(now.getMonth() + 1).padStart(2, '0')}-${String(now.getDate()).padStart(2, '0')}`
}

const CopyFailedText = 'The response could not be copied. Select it and copy it instead.'

// A developer's check of the sales-summary endpoint with the current sign-in.
export function SalesSummaryTester() {
  const [from, setFrom] = useState(today)
  const [to, setTo] = useState(today)
  const [calling, setCalling] = useState(false)
  const [result, setResult] = useState<string | null>(null)
  const [copied, setCopied] = useState<'no' | 'yes' | 'failed'>('no')

  const call = async (): Promise<void> => {
    setCalling(true)
    setCopied('no')
    setResult(JSON.stringify(await salesSummaryResult(from, to), null, 2))
    setCalling(false)
  }

  // A page without clipboard access has no clipboard at all, so that refusal comes as a throw.
  const copy = async (text: string): Promise<void> => {
    try {
      await navigator.clipboard.writeText(text)
      setCopied('yes')
    } catch {
      setCopied('failed')
    }
  }

  return (
    <div className="sales-summary-tester">
      <Link to="/settings">Back to settings</Link>
      <p className="muted">Developer test</p>
      <h1>Sales summary endpoint</h1>
      <p>Calls GET /reports/ai/sales-summary using your current login and device tenant headers. Copy the result and share it in our conversation.</p>
      <Card>
        <form
          onSubmit={(event) => {
            event.preventDefault()
            void call()
          }}
        >
          <TextField label="From" type="date" required value={from} max={to} onChange={(event) => { setFrom(event.target.value); }} />
          <TextField label="To" type="date" required value={to} min={from} onChange={(event) => { setTo(event.target.value); }} />
          <Button variant="primary" type="submit" busy={calling} busyText="Calling endpoint…">
            Call endpoint
          </Button>
        </form>
      </Card>
      <Card
        title="Raw result"
        actions={
          <Button
            size="sm"
            disabled={result === null}
            onClick={() => {
              if (result !== null) void copy(result)
            }}
          >
            {copied === 'yes' ? 'Copied' : 'Copy response'}
          </Button>
        }
      >
        {copied === 'failed' && <Alert>{CopyFailedText}</Alert>}
        <p className="muted">Authentication tokens and tenant headers are not included in this output.</p>
        <pre>{result ?? 'Run the test to see the API response here.'}</pre>
      </Card>
    </div>
  )
}
