import { useNavigate } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'

export interface Posted {
  text: string
  journalId: number | null
  warnings: readonly string[]
}

// "Purchase Posted", with anything that followed the post and did not go through.
export function PostedPanel({ posted, backTo, detailPath }: { posted: Posted; backTo: string; detailPath: (journalId: number) => string }) {
  const navigate = useNavigate()
  const { journalId } = posted
  return (
    <Card title="Purchase Posted">
      <p role="status">{posted.text}</p>
      {posted.warnings.map((warning) => <Alert key={warning} tone="warning">{warning}</Alert>)}
      <div className="purchase-setup__actions">
        <Button onClick={() => { navigate(backTo) }}>Back to purchases</Button>
        {journalId !== null && <Button variant="primary" onClick={() => { navigate(detailPath(journalId)) }}>View Purchase</Button>}
      </div>
    </Card>
  )
}
