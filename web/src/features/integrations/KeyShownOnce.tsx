import { Copy } from 'lucide-react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { copyText } from './copyText.ts'

const ShownOnceText = 'Copy this API key now. For security, it will not be shown again. If it is lost, rotate the key from the integration card.'

// A key the service has just issued, shown this once with a copy button.
export function KeyShownOnce({ apiKey, notice = ShownOnceText }: { apiKey: string; notice?: string }) {
  const copy = (): void => { copyText(apiKey, 'API key copied', 'Could not copy the key. Select and copy it instead.') }
  return (
    <div className="integrations-key">
      <Alert tone="warning">{notice}</Alert>
      <div className="integrations-key__value">
        <code aria-label="New API key">{apiKey}</code>
        <Button size="sm" icon={<Copy size={14} aria-hidden />} onClick={copy}>
          Copy
        </Button>
      </div>
    </div>
  )
}
