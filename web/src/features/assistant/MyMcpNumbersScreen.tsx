import { useQuery } from '@tanstack/react-query'
import { describeError } from '../../platform/api/describeError.ts'
import { Alert } from '../../kit/Alert.tsx'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { numberLabel } from './mcpService.ts'
import { McpQueries } from './mcpQueries.ts'
import './assistant.css'

// The signed-in user's own linked numbers.
export function MyMcpNumbersScreen() {
  const mine = useQuery(McpQueries.myAccess())
  let body
  if (mine.isPending) body = <p role="status">Loading…</p>
  else if (mine.isError) body = <Alert action={<Button size="sm" onClick={() => void mine.refetch()}>Try again</Button>}>{describeError(mine.error, 'MCP access could not be loaded.')}</Alert>
  else if (!mine.data?.canAddNumbers) body = <p>Your Quillmar admin has not enabled MCP access for this account.</p>
  else if (mine.data.numbers.length === 0) body = <p className="muted">No linked numbers.</p>
  else
    body = (
      <ul className="mcp-numbers">
        {mine.data.numbers.map((number) => (
          <li key={number.integrationId}>
            <span><bdi>{numberLabel(number)}</bdi></span>
            <span className="muted">Outlet {number.outletId ?? '—'}</span>
            <Badge tone={number.isActive ? 'success' : 'neutral'}>{number.isActive ? 'Active' : 'Inactive'}</Badge>
          </li>
        ))}
      </ul>
    )
  return (
    <div className="mcp-page">
      <PageHeader title="My MCP numbers" />
      <Card title="Linked WhatsApp numbers">{body}</Card>
    </div>
  )
}
