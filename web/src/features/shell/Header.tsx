import { useEffect, useState, type ReactNode } from 'react'
import { Link, useLocation } from 'react-router-dom'
import { Ellipsis, LifeBuoy, Store, Sparkles } from 'lucide-react'
import { IconButton } from '../../kit/Button.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { BusinessContext } from '../../platform/api/requestIdentity.ts'
import { ConnectionStatusChip } from './ConnectionStatusChip.tsx'
import { OfflineSalesBadge } from './OfflineSalesBadge.tsx'
import { SalesTimeChip } from './SalesTimeChip.tsx'

const PromotionalTexts = [
  'Welcome to Quillmar — Your complete business solution',
  'New inventory management features available',
  'Stock purchase, trasfer, adjustments & counting',
  'Sales refunds with authorization',
  'Manage all trasactors account',
  '🖥️ Get the desktop app for a better experience',
  '🔒 Desktop App keeps your sales secure',
  '⚡ Faster, more secure sales with Desktop App',
  '🖨️ Silent thermal & direct printing',
  '🛡️ Isolated session, no browser extension risks',
]

const RotateMs = 4_000
const FadeMs = 300
const NarrowQuery = '(max-width: 767px)'

function shortened(text: string): string {
  const narrow = typeof window.matchMedia === 'function' && window.matchMedia(NarrowQuery).matches
  return narrow && text.length > 50 ? `${text.slice(0, 50)}…` : text
}

function PromotionalLine() {
  const [index, setIndex] = useState(0)
  const [fading, setFading] = useState(false)
  useEffect(() => {
    let fade = 0
    const timer = window.setInterval(() => {
      setFading(true)
      fade = window.setTimeout(() => {
        setIndex((current) => (current + 1) % PromotionalTexts.length)
        setFading(false)
      }, FadeMs)
    }, RotateMs)
    return () => {
      window.clearInterval(timer)
      window.clearTimeout(fade)
    }
  }, [])
  return <p className={`promo-line ${fading ? 'fading' : ''}`}>{shortened(PromotionalTexts[index])}</p>
}

function MoreOptions({ items }: { items: ReactNode }) {
  return (
    <Menu trigger={<IconButton label="More options" icon={<Ellipsis aria-hidden="true" size={20} />} />}>
      <MenuItem asChild>
        <Link to="/mcp/internal">
          <Sparkles aria-hidden="true" size={16} />
          My MCP numbers
        </Link>
      </MenuItem>
      <MenuItem asChild>
        <a href="#support">
          <LifeBuoy aria-hidden="true" size={16} />
          Support
        </a>
      </MenuItem>
      {items}
    </Menu>
  )
}

// `menuItems` are the application's own entries of the "More options" menu.
export function Header({ menuItems }: { menuItems?: ReactNode }) {
  const onSales = useLocation().pathname.startsWith('/sales')
  const outletName = BusinessContext.getCurrentOutletName()
  return (
    <header className="app-header">
      <PromotionalLine />
      <div className="status-items">
        {onSales && <SalesTimeChip />}
        {outletName && (
          <span className="outlet-name">
            <Store aria-hidden="true" size={16} />
            <bdi>{outletName}</bdi>
          </span>
        )}
        <OfflineSalesBadge />
        <ConnectionStatusChip />
        <MoreOptions items={menuItems} />
      </div>
    </header>
  )
}
