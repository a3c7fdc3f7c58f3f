import { RotateCcw } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'

export function StartFreshButton() {
  return (
    <Button
      variant="ghost"
      icon={<RotateCcw aria-hidden="true" size={16} />}
      title="Clear all setup data and start the registration process from the beginning"
      onClick={() => {
        window.location.assign('/?clear=true')
      }}
    >
      Start Fresh
    </Button>
  )
}
